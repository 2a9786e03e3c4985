// The Edit menu follows the focus; the text commands and copy picture.
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <cmath>

#include "tests/windows/editor_fixture.h"
#include "tests/windows/proof_text.h"

// One control to focus and what the Edit menu must then offer. Copy stays enabled in all the
// cases, while Cut and Paste need the term editor and a step whose term may be edited.
struct FocusCase {
  const char* control;
  bool editable;
  QString copyCaption;
  bool cutAndPaste;
};

TEST_F(EditorTest, TheEditMenuFollowsTheFocusedControl) {
  const FocusCase cases[] = {
      {"Panel", true, "Copy picture", false},
      {"EdSel", true, "Copy", false},
      {"Ed", true, "Copy", true},
      {"Ed", false, "Copy", false},
  };
  for (const FocusCase& c : cases) {
    TSingleForm& editor = Start({WriteFile("p.eq", ProofText(2, c.editable ? 1 : 3))});
    editor.GoToStep(0);
    // The drawing gets the focus by a press on a cell, as a user would give it; the other controls
    // take it directly.
    if (QString::fromLatin1(c.control) == "Panel")
      Press(Qt::LeftButton, CellPoint(0, 0));
    else
      editor.findChild<QWidget*>(QString::fromLatin1(c.control))->setFocus();
    EXPECT_EQ(Action("EditCopy")->text(), c.copyCaption) << c.control;
    EXPECT_TRUE(Action("EditCopy")->isEnabled()) << c.control;
    EXPECT_EQ(Action("EditCut")->isEnabled(), c.cutAndPaste) << c.control << c.editable;
    EXPECT_EQ(Action("EditPaste")->isEnabled(), c.cutAndPaste) << c.control << c.editable;
  }
}

TEST_F(EditorTest, CopyInTheSelectionFieldCopiesItsText) {
  Start();
  Press(Qt::LeftButton, CellPoint(1, 1));
  // The press fills the field but leaves the focus on the drawing, where Copy would mean the
  // picture. The focus has to move to the field before the command is triggered.
  EdSel()->setFocus();
  EdSel()->selectAll();
  Action("EditCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "(1,2),1,2");
}

TEST_F(EditorTest, CutAndPasteInTheEditorChangeTheTerm) {
  TSingleForm& editor = Start();
  // The whole term is selected when the editor opens, so Cut removes all of it without a selection
  // being made first.
  ASSERT_EQ(Ed()->textCursor().selectedText(), "<-.-[t].>-");
  Action("EditCut")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "<-.-[t].>-");
  EXPECT_EQ(Term(0), "");
  QApplication::clipboard()->setText("-.-");
  Action("EditPaste")->trigger();
  EXPECT_EQ(Term(0), "-.-");
  EXPECT_TRUE(editor.Modified());
}

namespace {
// A term of n columns, cycling a crossing, a box and plain wires.
QByteArray Cycling(int n) {
  const char* cells[] = {"x", "[f]", "--"};
  QByteArray term;
  for (int i = 0; i < n; ++i) term += (i ? "." : "") + QByteArray(cells[i % 3]);
  return term;
}

// The shortest run of dark pixels down the picture's middle column: how
// thick its thinnest line is drawn.
int ThinnestLineDownTheMiddle(const QImage& picture) {
  int thinnest = picture.height(), run = 0;
  // Goes one row past the last, so that a run touching the bottom edge is ended and counted too.
  // The test of y comes first in the condition, so no pixel is read there.
  for (int y = 0; y <= picture.height(); ++y) {
    if (y < picture.height() && picture.pixelColor(picture.width() / 2, y).lightness() < 128) {
      ++run;
    } else if (run > 0) {
      thinnest = std::min(thinnest, run);
      run = 0;
    }
  }
  return thinnest;
}
}  // namespace

struct CopyCase {
  const char* what;
  QByteArray term;
  bool fitWidth;  // first, from the first view
  int zoomIns;
};

// Whether anything but white is drawn in the picture's columns [left, right).
bool DrawnBetween(const QImage& picture, int left, int right) {
  for (int x = left; x < right; ++x)
    for (int y = 0; y < picture.height(); ++y)
      if (picture.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

// The PNG is made for pasting into a document: four times the drawing on
// the screen, but never a side longer than the largest picture drawn; the
// SVG keeps its 20 units per layout unit.
TEST_F(EditorTest, CopyPicturePutsTheSvgAtTwentyUnitsAndThePngAtFourTimesTheScreen) {
  // The first two cases stay small enough for four times the screen's scale; the 600 columns
  // zoomed in are there to reach the limit on the side.
  const CopyCase cases[] = {
      {"a small term in the first view", "<-.-[t].>-", false, 0},
      {"a small term zoomed in", "<-.-[t].>-", false, 6},
      {"a wide term zoomed in", Cycling(600), true, 4},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    TSingleForm& editor = Start({WriteFile("p.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + c.term + "\r\n")});
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    if (c.fitWidth) Action("ViewFitWidth")->trigger();
    for (int i = 0; i < c.zoomIns; ++i) Action("ViewZoomIn")->trigger();
    // Read after all zooming, as this is the scale on the screen that the PNG's is measured
    // against.
    const int shown = editor.View().PixelsPerUnit();
    ASSERT_GT(shown, 0);
    Press(Qt::LeftButton, CellPoint(0, 0));
    ASSERT_EQ(Action("EditCopy")->text(), "Copy picture");
    QApplication::clipboard()->clear();
    Action("EditCopy")->trigger();
    const TTermLayout& layout = *editor.View().ShownLayout();
    const int w = layout.Width(editor.View().PaintCanvas());
    const int h = layout.Height();
    ASSERT_GT(w, 0);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat("image/svg+xml"));
    const QByteArray svg = data->data("image/svg+xml");
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(w * 20).arg(h * 20).toLatin1()));

    const QImage image = qvariant_cast<QImage>(data->imageData());
    ASSERT_FALSE(image.isNull());
    // The picture's scale is worked out from its width, and the height must then agree with it to
    // within one pixel, so the drawing is not stretched.
    const double scale = static_cast<double>(image.width()) / w;  // pixels per layout unit
    EXPECT_NEAR(image.height(), h * scale, 1.0);
    EXPECT_LE(std::max(image.width(), image.height()), 16384);
    // A drawing 100 units long shown at 16 pixels per unit needs 6400 pixels, so it must get at
    // least 64 per unit. One 2000 units long would need 128000; there 8 per unit gives 16000, and
    // 9 would give 18000, above the limit, so 8 is the finest whole scale allowed.
    if (std::max(w, h) * 4 * shown <= 16384) {
      EXPECT_GE(scale, 4 * shown) << "shown at " << shown;
      EXPECT_GE(ThinnestLineDownTheMiddle(image), 4) << "the screen's lines drawn four times as thick";
    } else {
      EXPECT_GT(std::max(w, h) * (std::floor(scale) + 1), 16384) << "as fine as the largest side allows";
    }
    // Looks at a strip one layout unit wide at each side. A picture of the right size whose
    // drawing was cut off or drawn too small would be blank in the last one.
    EXPECT_TRUE(DrawnBetween(image, 0, static_cast<int>(scale))) << "the first column is drawn at the scale";
    EXPECT_TRUE(DrawnBetween(image, image.width() - static_cast<int>(scale), image.width())) << "and so is the last";
  }
}

TEST_F(EditorTest, CopyPictureOfAnEmptyTermLeavesTheClipboard) {
  Start({WriteFile("empty.eq", "")});
  // There is no cell to aim at in an empty term, so the press goes to a fixed point, just to give
  // the drawing the focus.
  Press(Qt::LeftButton, QPoint(5, 5));
  // Without a picture to copy the command must leave the clipboard as it was, not empty it.
  QApplication::clipboard()->setText("kept");
  Action("EditCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}
