// The equation box's scroll bar over a line longer than the box: after
// typing, and after the cursor goes to either end, the screen shows the bar
// as drawing it whole would.
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QWindow>
#include <functional>

#include "tests/windows/editor_fixture.h"

namespace {

// Compares the equation box's scroll bar as it stands on the screen with the same bar rendered
// whole. A test makes the line longer than the box, then changes text, cursor or value and counts
// differing pixels. The screen picture shows what partial repaints left behind, while the widget's
// own rendering shows what should be there.
class EquationBoxScrollBarTest : public EditorTest {
 protected:
  QScrollBar* Bar() { return Ed()->horizontalScrollBar(); }

  // Lets pending paint events run, then cuts the bar out of a picture of the window. Both pictures
  // are brought to RGB32 so that their pixels compare directly.
  QImage Shown() {
    QApplication::processEvents();
    QWindow* window = Editor().windowHandle();
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    return shot.copy(QRect(Bar()->mapTo(&Editor(), QPoint(0, 0)), Bar()->size())).convertToFormat(QImage::Format_RGB32);
  }
  QImage DrawnWhole() { return Bar()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  void MoveCursor(QTextCursor::MoveOperation where) {
    QTextCursor cursor = Ed()->textCursor();
    cursor.movePosition(where);
    Ed()->setTextCursor(cursor);
  }
};

}  // namespace

TEST_F(EquationBoxScrollBarTest, TheBarShowsAsDrawnWholeAfterEachChange) {
  Start();
  Ed()->setFocus();
  Ed()->selectAll();
  QString term = QStringLiteral("-");
  for (int c = 1; c < 400; ++c) term += QStringLiteral(".<.x.>");
  QTest::keyClicks(Ed(), term.left(200));
  Ed()->insertPlainText(term.mid(200));
  QApplication::processEvents();
  // With a maximum of 0 there is nothing to scroll, and the comparisons would prove little.
  ASSERT_GT(Bar()->maximum(), 0) << "the line fits the box";

  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"typed at the end", [&] { QTest::keyClicks(Ed(), QStringLiteral(".-.-")); }},
      {"taken back", [&] { for (int i = 0; i < 3; ++i) QTest::keyClick(Ed(), Qt::Key_Backspace); }},
      {"the cursor at the start", [&] { MoveCursor(QTextCursor::StartOfBlock); }},
      {"typed at the start", [&] { QTest::keyClicks(Ed(), QStringLiteral("-.")); }},
      {"the cursor at the end", [&] { MoveCursor(QTextCursor::EndOfBlock); }},
      {"the value halfway", [&] { Bar()->setValue(Bar()->maximum() / 2); }},
  };
  for (const auto& step : changes) {
    // Settles earlier painting, so that the change meets a bar already on the screen.
    Shown();
    step.change();
    const QImage shown = Shown(), whole = DrawnWhole();
    // Fatal, because the loops read both pictures at the same coordinates.
    ASSERT_EQ(shown.size(), whole.size()) << step.what;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != whole.pixel(x, y);
    EXPECT_EQ(differing, 0) << step.what << ": pixels of the bar that differ from drawing it whole";
  }
}
