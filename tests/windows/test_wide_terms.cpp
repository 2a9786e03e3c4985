// A term far wider than the window: drawn at the first view and at every
// zoom, its labels on the scale of its wires, its wires in view.
#include <QImage>
#include <QTest>

#include "tests/windows/editor_fixture.h"

namespace {
// A two-step proof whose term cycles crossings, boxes, wires, forks and
// joins over `columns` columns: long terms like it gather wide empty
// margins above and below their wires.
QByteArray WideProof(int columns) {
  static const char* const kCells[] = {"x", "[f]", "--", "<-", ">-"};
  QByteArray term;
  for (int c = 0; c < columns; ++c) {
    if (c) term += '.';
    term += kCells[c % 5];
  }
  return "2\r\n1,(0,1),0,1,0\r\nstep 0\r\n" + term + "\r\n1,(0,1),0,1,1\r\nstep 1\r\n" + term + "\r\n";
}

// The rows of the visible canvas, scroll bars left out, holding ink.
struct TInk {
  int top = -1, bottom = -1;
  bool Any() const { return top >= 0; }
};
}  // namespace

class WideTermTest : public EditorTest {
 protected:
  void Open(int columns) {
    TSingleForm& editor = Start({WriteFile("wide.eq", WideProof(columns))});
    editor.resize(1000, 700);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  }
  TInk Ink() {
    const QImage shot = PaintBox()->grab().toImage();
    const int bar = 24;
    TInk ink;
    for (int y = 0; y < shot.height() - bar; ++y)
      for (int x = 0; x < shot.width() - bar; ++x)
        if (qGray(shot.pixel(x, y)) < 128) {
          if (!ink.Any()) ink.top = y;
          ink.bottom = y;
          break;
        }
    return ink;
  }
  void ExpectLabelsOnTheScaleOfTheWires(int columns);
};

TEST_F(WideTermTest, IsDrawnInViewAtTheFirstViewAfterFitWidthAndAfterZoomingIn) {
  Open(1600);
  ASSERT_TRUE(Editor().View().DrawingRect());
  EXPECT_TRUE(Ink().Any()) << "first view";
  Action("ViewFitWidth")->trigger();
  EXPECT_TRUE(Ink().Any()) << "fit width";
  Action("ViewActualSize")->trigger();
  for (int i = 1; i <= 8; ++i) {
    Action("ViewZoomIn")->trigger();
    EXPECT_TRUE(Ink().Any()) << i << " zoom steps";
  }
}

TEST_F(WideTermTest, FitWidthCentresTheWires) {
  Open(1600);
  Action("ViewFitWidth")->trigger();
  const TInk ink = Ink();
  ASSERT_TRUE(ink.Any());
  EXPECT_NEAR((ink.top + ink.bottom) / 2, PaintBox()->height() / 2, PaintBox()->height() / 8);
}

// The ink of a row of boxes and wires is a few units tall at any scale;
// labels sized from the empty margins beside the boxes were many times
// that, and grew at a scale of their own.
void WideTermTest::ExpectLabelsOnTheScaleOfTheWires(int columns) {
  Open(columns);
  Action("ViewFitWidth")->trigger();
  double unitsTall[2] = {};
  for (int zoom = 0; zoom < 2; ++zoom) {
    if (zoom) Action("ViewZoomIn")->trigger();
    const TInk ink = Ink();
    ASSERT_TRUE(ink.Any());
    const int scale = Editor().View().PixelsPerUnit();
    unitsTall[zoom] = static_cast<double>(ink.bottom - ink.top + 1) / scale;
    EXPECT_LT(unitsTall[zoom], 5) << "at " << scale << " pixels per unit";
  }
  EXPECT_NEAR(unitsTall[0], unitsTall[1], 0.5 * unitsTall[0]);
}

TEST_F(WideTermTest, LabelsKeepToTheScaleOfTheWiresAtEveryZoom) { ExpectLabelsOnTheScaleOfTheWires(1600); }

TEST_F(WideTermTest, LabelsOfAShorterWideTermKeepToTheScaleOfTheWires) { ExpectLabelsOnTheScaleOfTheWires(600); }
