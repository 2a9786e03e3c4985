// Zoom and pan: the scale the View menu and Ctrl+wheel choose, the scroll
// bars of a drawing larger than the view, and selection at every scale.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <cstdio>
#include <functional>
#include <QWheelEvent>

#include "tests/windows/editor_fixture.h"
#include "tests/windows/proof_text.h"
#include "drawing/selection_bounds.h"
#include "platform/settings.h"

namespace {
// A term of n wire columns.
QByteArray Wires(int n) {
  // Any n below 2 gives the single wire "-", since the term starts with one column and the loop
  // adds the rest: Wires(3) is "-.-.-".
  QByteArray term = "-";
  for (int i = 1; i < n; ++i) term += ".-";
  return term;
}
}  // namespace

// Drives a shown editor and converts between pixels of the paint box and units of the term. A
// point held in units stays the same spot of the drawing when the scale or the pan changes, so
// tests can find it again afterwards.
class ZoomTest : public EditorTest {
 protected:
  // Waits until the window is exposed, because the tests measure the paint box and the scroll
  // bar's visibility. The wait is an EXPECT, as a function that returns a value cannot use ASSERT.
  TSingleForm& StartWith(const QByteArray& term) {
    const QString path = WriteFile("term.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + term + "\r\n");
    TSingleForm& editor = Start({path});
    editor.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
    return editor;
  }
  // In units, not pixels. A layout must be shown, as the pointer is followed unchecked.
  int TermWidth() {
    return Editor().View().ShownLayout()->Width(Editor().View().PaintCanvas());
  }
  QScrollBar* PanX() { return Editor().findChild<QScrollBar*>(QStringLiteral("PanX")); }
  // The term's point, in units, under a pixel of the paint box.
  QPointF UnitsAt(QPoint at) {
    // Needs a drawing, as the optional is dereferenced unchecked. The scale is held as a double so
    // that the division keeps fractions: with left at 20 and 40 pixels per unit, pixel 110 is 2.25
    // units.
    const TRect rect = *Editor().View().DrawingRect();
    const double scale = Editor().View().PixelsPerUnit();
    return {(at.x() - rect.left) / scale, (at.y() - rect.top) / scale};
  }
  // The inverse of UnitsAt, using the rectangle and scale of the moment of the call. Rounding to
  // whole pixels lets a round trip across two scales be slightly off.
  QPoint PixelOf(QPointF units) {
    const TRect rect = *Editor().View().DrawingRect();
    const double scale = Editor().View().PixelsPerUnit();
    return QPoint(rect.left + qRound(units.x() * scale), rect.top + qRound(units.y() * scale));
  }
  void Wheel(QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
    // The delta goes in as the angle, in eighths of a degree, so 120 is one notch of a common
    // wheel; the pixel delta stays empty. sendEvent delivers at once, so callers can check the
    // result on the next line.
    QWheelEvent event(at, PaintBox()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(PaintBox(), &event);
  }
};

TEST_F(ZoomTest, TheMenuEntriesChangeTheScaleAndActualSizeRestoresTheFittedView) {
  TSingleForm& editor = StartWith("-.-.-");
  const int fitted = editor.View().PixelsPerUnit();
  const std::optional<TRect> fittedRect = editor.View().DrawingRect();
  ASSERT_GT(fitted, 0);
  Action("ViewZoomIn")->trigger();
  // Whole-number arithmetic: 40 becomes 50, but 3 * 5 / 4 is still 3, so the step is at least one
  // pixel and zooming in cannot stall.
  EXPECT_EQ(editor.View().PixelsPerUnit(), std::max(fitted + 1, fitted * 5 / 4));
  // The first step out roughly undoes the step in; the second is needed to get below the fitted
  // scale.
  Action("ViewZoomOut")->trigger();
  Action("ViewZoomOut")->trigger();
  EXPECT_LT(editor.View().PixelsPerUnit(), fitted);
  Action("ViewFitWidth")->trigger();
  // Eight tenths of the box's width shared among the term's units, held between 8 and 400. In a
  // box 1000 wide, 3 units give 800 / 3 = 266, while 600 units give 1, raised to 8.
  EXPECT_EQ(editor.View().PixelsPerUnit(), std::clamp(PaintBox()->width() * 8 / 10 / TermWidth(), 8, 400));
  Action("ViewActualSize")->trigger();
  EXPECT_EQ(editor.View().PixelsPerUnit(), fitted);
  EXPECT_EQ(editor.View().DrawingRect(), fittedRect);
  EXPECT_FALSE(PanX()->isVisible());
  EXPECT_FALSE(editor.Modified());
}

TEST_F(ZoomTest, TheZoomKeysAreBoundAndClashWithNoOtherCommand) {
  StartWith("-.-");
  const std::pair<const char*, QKeySequence> keys[] = {
      {"ViewZoomIn", QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      {"ViewZoomOut", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
      {"ViewFitWidth", QKeySequence(Qt::CTRL | Qt::Key_0)},
      {"ViewActualSize", QKeySequence(Qt::CTRL | Qt::Key_9)},
  };
  for (const auto& [name, key] : keys) {
    EXPECT_TRUE(Action(name)->shortcuts().contains(key)) << name;
    // Qt triggers neither action when two enabled ones share a key in the same context, so a clash
    // would silence both commands.
    for (const QAction* other : Editor().findChildren<QAction*>()) {
      if (other == Action(name)) continue;
      EXPECT_FALSE(other->shortcuts().contains(key)) << name << " and " << other->objectName().toStdString();
    }
  }
}

TEST_F(ZoomTest, AWideTermAtFitWidthStaysReadableAndScrolls) {
  TSingleForm& editor = StartWith(Wires(600));
  Action("ViewFitWidth")->trigger();
  EXPECT_GE(editor.View().PixelsPerUnit(), 8);
  EXPECT_TRUE(PanX()->isVisible());
  EXPECT_GT(PanX()->maximum(), 0);
  // Read before the bar moves: the check below takes the bar to start at 0 and each step of it to
  // shift the drawing one pixel left.
  const int left = editor.View().DrawingRect()->left;
  PanX()->setValue(PanX()->maximum());
  EXPECT_EQ(editor.View().DrawingRect()->left, left - PanX()->maximum());
  // The last column has come into view and can be chosen.
  const QPoint last = CellPoint(599, 0);
  EXPECT_TRUE(PaintBox()->rect().contains(last));
  Press(Qt::LeftButton, last);
  // The end column is exclusive: column 599 alone reads as 599,600.
  EXPECT_EQ(EdSel()->text(), "(0,1),599,600");
}

TEST_F(ZoomTest, ShiftArrowsScrollTheGrowingSelectionIntoView) {
  TSingleForm& editor = StartWith(Wires(600));
  Action("ViewFitWidth")->trigger();
  Press(Qt::LeftButton, CellPoint(0, 0));
  ASSERT_EQ(PanX()->value(), 0);
  // The click selected column 0, and each key adds one column, so 150 keys end at the exclusive
  // column 151.
  for (int i = 0; i < 150; ++i) QTest::keyClick(Panel(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(EdSel()->text(), "(0,1),0,151");
  EXPECT_GT(PanX()->value(), 0);
  // Computed from the rectangle after scrolling, so the bounds are in the box's present pixels.
  // Only the right edge is held to the box; the left one may have scrolled out.
  const std::optional<TRect> bounds = SelectionBounds(editor.View().PaintCanvas(), *editor.View().ShownLayout(),
                                                      *editor.View().DrawingRect(), *editor.CurrentSelection());
  ASSERT_TRUE(bounds.has_value());
  EXPECT_GT(bounds->right, 0);
  EXPECT_LE(bounds->right, PaintBox()->width());
  // The selection's moving end was brought into view.
  const QPoint end = CellPoint(150, 0);
  EXPECT_TRUE(PaintBox()->rect().contains(end));
}

TEST_F(ZoomTest, ADragAtAZoomSelectsTheSameCellsAsInTheFittedView) {
  TSingleForm& editor = StartWith("<.--.--.>");
  // Kept in units, so that the drags below cover the same part of the term at another scale.
  const QPointF from = UnitsAt(CellPoint(1, 0));
  const QPointF to = UnitsAt(CellPoint(2, 1));
  Drag(PixelOf(from), PixelOf(to));
  const QString fitted = EdSel()->text();
  ASSERT_FALSE(fitted.isEmpty());
  for (const char* command : {"ViewZoomOut", "ViewZoomIn", "ViewZoomIn"}) {
    // Each round starts from the fitted view, so the zoom steps do not add up.
    Action("ViewActualSize")->trigger();
    // Without this, a drag that did nothing could pass on the selection left by the round before.
    Press(Qt::LeftButton, QPoint(1, 1));  // nothing selected
    Action(command)->trigger();
    ASSERT_NE(editor.View().PixelsPerUnit(), 0);
    Drag(PixelOf(from), PixelOf(to));
    EXPECT_EQ(EdSel()->text(), fitted) << "after " << command << " at " << editor.View().PixelsPerUnit() << " px";
  }
  RightClick(PixelOf(to));
  EXPECT_FALSE(RuleMenuEntries().isEmpty());
  PopMen()->hide();
}

TEST_F(ZoomTest, CtrlWheelZoomsKeepingTheTermPointUnderThePointer) {
  TSingleForm& editor = StartWith(Wires(100));
  Action("ViewFitWidth")->trigger();
  // Off the centre across the box, so a zoom that held the middle of the view still would fail.
  const QPoint pointer(PaintBox()->width() / 3, PaintBox()->height() / 2);
  const QPointF under = UnitsAt(pointer);
  const int before = editor.View().PixelsPerUnit();
  Wheel(pointer, 120, Qt::ControlModifier);
  EXPECT_GT(editor.View().PixelsPerUnit(), before);
  const QPoint now = PixelOf(under);
  EXPECT_NEAR(now.x(), pointer.x(), 1);
  EXPECT_NEAR(now.y(), pointer.y(), 1);
  Wheel(pointer, -120, Qt::ControlModifier);
  // Computed in whole numbers from left to right, as in and out need not cancel: 8 goes to 10 and
  // back to 8, but 9 goes to 11 and then to 8.
  EXPECT_EQ(editor.View().PixelsPerUnit(), before * 5 / 4 * 4 / 5);
  EXPECT_EQ(editor.CurrentIndex(), 0);
}

TEST_F(ZoomTest, APlainWheelStillStepsWhileZoomed) {
  const QString path = WriteFile("steps.eq", ProofText(3));
  TSingleForm& editor = Start({path});
  editor.GoToStep(0);
  Action("ViewZoomIn")->trigger();
  const int scale = editor.View().PixelsPerUnit();
  Wheel(PaintBox()->rect().center(), -120, {});
  EXPECT_EQ(editor.CurrentIndex(), 1);
  // Stepping within a proof keeps the zoom, unlike opening another proof, which the next test
  // covers.
  EXPECT_EQ(editor.View().PixelsPerUnit(), scale);
}

// A way of opening a proof: from an editor showing `wide`, `small` is shown.
struct OpenWay {
  const char* what;
  // Returns nothing, as the ASSERT and FAIL inside the ways require. Those leave only the lambda,
  // so the test itself runs on after such a failure.
  std::function<void(const QString& wide, const QString& small)> open;
};

TEST_F(ZoomTest, ANewlyOpenedProofStartsAtTheFirstViewWhateverTheLastWasZoomedTo) {
  const OpenWay ways[] = {
      {"File > Open",
       [this](const QString&, const QString& small) {
         // The reply is queued before the trigger, since the dialog is asked for while the command
         // runs.
         dialogs.openReplies = {{small}};
         Action("FileOpen")->trigger();
       }},
      {"a recent file",
       [this](const QString&, const QString& small) {
         QMenu* recent = Editor().findChild<QMenu*>(QStringLiteral("FileRecent"));
         ASSERT_NE(recent, nullptr);
         // Entries are matched by tool tip, which has to equal the full path. Returning on a match
         // skips the FAIL below.
         for (QAction* entry : recent->actions())
           if (entry->toolTip() == small) return entry->trigger();
         FAIL() << "no recent entry for " << small.toStdString();
       }},
      {"File > New", [this](const QString&, const QString&) { Action("FileNew")->trigger(); }},
      {"a reload of the file changed elsewhere",
       [this](const QString& wide, const QString& small) {
         // The copy is what gets moved, so small.eq stays in place. std::rename is used because
         // QFile::rename refuses a target that exists.
         const QString copy = small + QStringLiteral(".copy");
         ASSERT_TRUE(QFile::copy(small, copy));
         ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(wide).constData()), 0);
         dialogs.answers = {TAnswer::kYes};
         ASSERT_NE(fileWatch, nullptr);
         // Raised by hand, so the test does not depend on when the file system reports the change.
         fileWatch->changed();
       }},
  };
  for (const OpenWay& way : ways) {
    SCOPED_TRACE(way.what);
    const QString small = WriteFile("small.eq", "1\r\n0,(0,1),-1,0,0\r\n\r\n<-.-[t].>-\r\n");
    // Written again for every way, since the reload puts other content under this name.
    const QString wide = WriteFile("wide.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + Wires(600) + "\r\n");
    Settings::SetRecentFiles({small});
    TSingleForm& editor = Start({wide});
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    Action("ViewFitWidth")->trigger();
    // The wide term must sit at the lowest readable scale here, or the later check for a larger
    // one could not tell a fresh view from a kept zoom.
    ASSERT_EQ(editor.View().PixelsPerUnit(), TViewZoom::kReadableUnit);
    ASSERT_TRUE(PanX()->isVisible());

    way.open(wide, small);
    ASSERT_NE(editor.View().ShownLayout(), nullptr);
    // Also stops the test when a way failed to open anything and the 600 columns are still shown.
    ASSERT_LT(TermWidth(), 600) << "the other proof is shown";
    // Scale and rectangle are noted before ViewActualSize, which restores the first view: if the
    // proof opened in that view, the command changes neither.
    const int shown = editor.View().PixelsPerUnit();
    const std::optional<TRect> shownRect = editor.View().DrawingRect();
    EXPECT_FALSE(PanX()->isVisible());
    Action("ViewActualSize")->trigger();
    EXPECT_GT(shown, TViewZoom::kReadableUnit);
    EXPECT_EQ(shown, editor.View().PixelsPerUnit()) << "shown at the scale of the first view";
    EXPECT_EQ(shownRect, editor.View().DrawingRect());
  }
}
