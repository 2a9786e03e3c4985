// Help > Notation: the glyphs drawn beside how they are typed.
#include <QLabel>
#include <QTest>

#include "FMAIN/notation_window.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "model/notation_table.h"
#include "tests/data/recording_canvas.h"
#include "tests/windows/editor_fixture.h"

namespace {
// How many pixels of the picture have the colour.
int PixelsOf(const QImage& picture, QColor colour) {
  int n = 0;
  // The match is exact, alpha included, so pixels blended at the edge of a line are not counted.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) n += picture.pixelColor(x, y) == colour;
  return n;
}
}  // namespace

TEST_F(EditorTest, HelpNotationShowsEveryGlyphOfTheTableDrawnBesideItsText) {
  TSingleForm& editor = Start();
  Action("HelpNotation")->trigger();
  auto* window = editor.findChild<TNotationWindow*>(QStringLiteral("NotationWindow"));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), "Notation");
  EXPECT_EQ(Action("HelpNotation")->text(), "&Notation...");

  const QList<QLabel*> forms = window->findChildren<QLabel*>(QStringLiteral("NotationForms"));
  const QList<QLabel*> pictures = window->findChildren<QLabel*>(QStringLiteral("NotationPicture"));
  const auto table = NotationTable();
  // The labels are paired with the table by position, so the window has to make them in the
  // table's order. The sizes are asserted first because the loop indexes all three lists with the
  // same i.
  ASSERT_EQ(forms.size(), static_cast<qsizetype>(table.size()));
  ASSERT_EQ(pictures.size(), forms.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The label may go on with further forms after the first. The length is passed along, so the
    // form's text need not end in a null.
    EXPECT_TRUE(forms[static_cast<qsizetype>(i)]->text().startsWith(QString::fromUtf8(table[i].forms[0].data(),
                                                                                       static_cast<qsizetype>(table[i].forms[0].size()))));
    const QImage picture = pictures[static_cast<qsizetype>(i)]->pixmap().toImage();
    EXPECT_GT(picture.width(), 8) << table[i].sample;
    const int white = PixelsOf(picture, Qt::white);
    // A picture of 20 by 10 with nothing drawn counts 200 white pixels and fails; a single pixel
    // of another colour is enough to pass.
    EXPECT_LT(white, picture.width() * picture.height()) << table[i].sample << " draws nothing";
  }

  Action("HelpNotation")->trigger();
  EXPECT_EQ(editor.findChildren<TNotationWindow*>().size(), 1) << "asked again, the same window comes forward";
}

TEST(NotationWindow, ASampleShowsItsGlyphSelected) {
  // This has to equal the colour the drawing gives a selected region; if that changes, change it
  // here too.
  const QColor selected(200, 230, 230);
  for (const TNotationEntry& entry : NotationTable()) {
    const QImage picture = TNotationWindow::SamplePicture(entry);
    // Comparing the two truths checks both directions: an entry with a region to show must have
    // selected pixels, and one without must have none.
    EXPECT_EQ(PixelsOf(picture, selected) > 0, !entry.shown.IsNone()) << entry.sample;
  }
}

// Labels and notes are drawn in proportion to their cells: at the window's
// scale for the sample, every text comes out tall enough to read.
TEST(NotationWindow, EveryLabelAndNoteOfTheSamplesIsDrawnLargeEnoughToRead) {
  constexpr int kReadable = 9;  // pixels: a 7-point note at 96 dpi, the largest the drawing writes one
  int texts = 0;
  for (const TNotationEntry& entry : NotationTable()) {
    TGrid sample;
    sample.Parse(entry.sample);
    TRecordingCanvas canvas;
    const TTermLayout layout(sample, canvas);
    const int scale = TNotationWindow::SampleScale(entry);
    // The layout is measured unscaled and drawn into a rectangle enlarged by the window's scale:
    // 40 by 20 at scale 3 is drawn into 120 by 60. The canvas records each text with the font
    // height it was given.
    layout.Draw(canvas, {0, 0, layout.Width(canvas) * scale, layout.Height() * scale}, nullptr, false);
    for (const TRecordingCanvas::Op* text : canvas.OpsOf("text")) {
      ++texts;
      EXPECT_GE(text->fontHeight, kReadable) << entry.sample << ": '" << text->text << "'";
    }
    // With a layout height of 20 and scale 3 the picture is 60 + 8 = 68 high.
    EXPECT_EQ(TNotationWindow::SamplePicture(entry).height(), layout.Height() * scale + 2 * 4)
        << entry.sample << " is shown at its scale, with a margin of 4 all round";
  }
  // If no text were recorded, the loop above would have checked nothing and still passed.
  EXPECT_GE(texts, 3) << "the box's label, the atom's and the note";
}
