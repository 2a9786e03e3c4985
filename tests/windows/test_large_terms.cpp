// Terms too large to draw or to edit: the window says so and shows what it
// can, without laying them out.
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "FMAIN/step_thumbnails.h"
#include "tests/windows/editor_fixture.h"
#include "model/proof.h"

namespace {
QByteArray ProofOfTerm(const QByteArray& term) { return "1\r\n0,(0,1),-1,0,0\r\n\r\n" + term + "\r\n"; }

// Joins the cells with dots: Columns(3) gives "-.-.-". The first cell is placed before the loop,
// so a count of 0 also gives one cell.
QByteArray Columns(int count, const QByteArray& cell = "-") {
  QByteArray term = cell;
  for (int i = 1; i < count; ++i) term += "." + cell;
  return term;
}

// Stops at the first pixel of another colour. An image without pixels counts as white.
bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}
}  // namespace

class LargeTermTest : public EditorTest {
 protected:
  // What the window shows once the file of this term is loaded.
  void LoadTerm(const QByteArray& term) {
    const QString path = WriteFile("large.eq", ProofOfTerm(term));
    Start({path});
    // Makes sure the file was taken before a test judges what the window shows of it.
    ASSERT_EQ(Editor().FileName(), path);
  }
};

TEST_F(LargeTermTest, ATermTooBigToDrawIsSaidSoAndNotLaidOut) {
  // Pairs of cases stand on either side of a limit: 16384 columns or wires are drawn and 16385 are
  // not. The 2000 labelled boxes pass every count and fail on their width alone, so they cannot be
  // ruled out by counting.
  const struct {
    const char* what;
    QByteArray term;
    bool drawn;
  } cases[] = {
      {"as many columns as the largest picture has pixels", Columns(16384), true},
      {"one column more", Columns(16385), false},
      {"as many wires as the largest picture has pixels", QByteArray(16384, '-'), true},
      {"one wire more", QByteArray(16385, '-'), false},
      {"columns too wide for their number", Columns(2000, "[" + QByteArray(40, 'a') + "]"), false},
      {"more cells than are laid out", QByteArray(262145, '-'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadTerm(c.term);
    const TGrid& grid = *Editor().Proof().Step(0)->grid;
    EXPECT_EQ(Editor().View().DrawingRect().has_value(), c.drawn);
    if (!c.drawn) {
      // The term is missing, but the picture is not blank: the reason is written in its place.
      EXPECT_FALSE(AllWhite(Painted())) << "why the term is not drawn";
      // A term that can be ruled out by counting is never laid out.
      if (grid.ColumnCount() > 16384 || grid.AllCells().size() > 262144) {
        // A layout may still be kept from something else. It only must not be one of this term.
        const std::optional<TTermLayout>& kept = Editor().View().KeptShownLayout();
        EXPECT_FALSE(kept && kept->IsOf(grid, Editor().View().PaintCanvas()));
      }
      // Nothing of the term is hit, selected or zoomed.
      QTest::mouseClick(PaintBox(), Qt::LeftButton, {}, PaintBox()->rect().center());
      EXPECT_EQ(Editor().CurrentSelection(), nullptr);
      Action("ViewFitWidth")->trigger();
      // No scale is set, since there is no drawing to fit to the width.
      EXPECT_EQ(Editor().View().PixelsPerUnit(), 0);
    }
  }
}

TEST_F(LargeTermTest, AStepPictureOfATermTooBigToDrawIsNotMade) {
  TGrid huge;
  huge.Parse(Columns(16385).toStdString());
  TStepThumbnails thumbnails;
  // One column over the limit gives a null picture, while the 300 columns below still get one.
  EXPECT_TRUE(thumbnails.Of(0, huge, kBlackOnWhite).isNull());
  TGrid fits;
  fits.Parse(Columns(300).toStdString());
  EXPECT_FALSE(thumbnails.Of(1, fits, kBlackOnWhite).isNull());
}

TEST_F(LargeTermTest, ATermTooLongToEditShowsItsStartAndTakesNoTyping) {
  // 40000 cells of three characters and 39999 dots make 159,999 characters, of which the box shows
  // fewer than 10,000.
  const QByteArray term = Columns(40000, ":a:");
  LoadTerm(term);
  const QString line = Ed()->document()->firstBlock().text();
  EXPECT_TRUE(line.endsWith(" ...")) << line.left(80).toStdString();
  // Without the four characters of " ...", what is shown must be the exact beginning of the term.
  EXPECT_TRUE(term.startsWith(line.chopped(4).toUtf8()));
  EXPECT_LT(line.size(), 10000);
  EXPECT_TRUE(Ed()->isReadOnly());
  const auto* note = Editor().findChild<QLabel*>(QStringLiteral("ReadBackNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "too long to edit: 40000 cells");
  Ed()->setFocus();
  QTest::keyClicks(Ed(), "x");
  // Compared with the whole term: the shortened text in the box must not be read back as if it
  // were the proof's.
  EXPECT_EQ(Editor().Proof().Step(0)->grid->ToText(), term.toStdString()) << "the term is as read";
  EXPECT_FALSE(Editor().Modified());

  // A term that fits is typed as before.
  ASSERT_TRUE(Editor().LoadFile(WriteFile("small.eq", ProofOfTerm(Columns(2000)))));
  EXPECT_FALSE(Ed()->isReadOnly());
  EXPECT_EQ(Ed()->document()->firstBlock().text(), QString::fromLatin1(Columns(2000)));
  // The same label in the same window, now cleared, so the note does not outlive the term it was
  // about.
  EXPECT_EQ(note->text(), QString());
}
