// The keys added to the design's: the document commands and Redo, the
// keyboard's rule menu, and growing the selection with Shift and an arrow.
#include <QContextMenuEvent>
#include <QTest>

#include "tests/windows/editor_fixture.h"
#include "drawing/selection_bounds.h"

namespace {
const QByteArray kTwoWires = "1\r\n1,(0,0),-1,0,0\r\n\r\n-.-\r\n";
// Step 1 is made by a rule and step 2 by hand. This matters for selecting: step 0 is followed by a
// rule step and takes no selection, while step 1 is followed by a manual one and does.
const QByteArray kRuleThenManual =
    "3\r\n0,(0,1),-1,0,0\r\n\r\n-.-\r\n0,(0,1),-1,0,3\r\nA1.  col = id.col\r\n-.-.-\r\n0,(0,1),-1,0,1\r\nManual\r\n-.-.-\r\n";
}  // namespace

class KeysTest : public EditorTest {
 protected:
  // A changed document with a selection, the drawing focused.
  TSingleForm& StartChanged() {
    TSingleForm& editor = Start({WriteFile("wires.eq", kTwoWires)});
    // The press selects the cell, the right click opens the rule menu there, and Manual appends a
    // second step, which is what makes the document changed.
    Press(Qt::LeftButton, CellPoint(0, 0));
    RightClick(CellPoint(0, 0));
    ChooseRule("Manual");
    EXPECT_TRUE(editor.Modified());
    return editor;
  }
};

TEST_F(KeysTest, TheDocumentCommandsHaveTheUsualKeysInTheEditorAndOnTheDrawing) {
  // One key press and what must follow it: how many save dialogs and close queries appear, and
  // whether the document counts as saved afterwards.
  struct Case {
    QKeyCombination key;
    const char* command;
    std::size_t saveDialogs, closeQueries;
    bool saved;
  };
  // Save writes to the file already named and asks nothing. Save As opens its dialog, but no reply
  // is queued for it, so the document stays changed. The other commands stop at the close query.
  const Case cases[] = {
      {Qt::CTRL | Qt::Key_N, "New", 0, 1, false},
      {Qt::CTRL | Qt::Key_O, "Open", 0, 1, false},
      {Qt::CTRL | Qt::Key_S, "Save", 0, 0, true},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_S, "Save As", 1, 0, false},
      {Qt::CTRL | Qt::Key_W, "Exit", 0, 1, false},
      {Qt::CTRL | Qt::Key_Q, "Exit", 0, 1, false},
  };
  // Both places are tried because the text box handles keys of its own and could keep a shortcut
  // from reaching the window.
  for (const bool inEditor : {true, false})
    for (const Case& c : cases) {
      TSingleForm& editor = StartChanged();
      QWidget* target = inEditor ? static_cast<QWidget*>(Ed()) : Panel();
      target->setFocus();
      // Cancel stops New, Open and Exit before they do anything, so the same checks on the window
      // and the proof fit all the cases.
      dialogs.answers = {TAnswer::kCancel};
      QTest::keyClick(target, c.key.key(), c.key.keyboardModifiers());
      EXPECT_TRUE(dialogs.openRequests.empty()) << "the close query was cancelled";
      EXPECT_EQ(dialogs.saveRequests.size(), c.saveDialogs) << c.command << (inEditor ? " in the editor" : "");
      EXPECT_EQ(editor.Modified(), !c.saved) << c.command << (inEditor ? " in the editor" : "");
      // Fatal, because the caption check below reads the first entry.
      ASSERT_EQ(dialogs.asked.size(), c.closeQueries) << c.command << (inEditor ? " in the editor" : "");
      if (c.closeQueries) {
        EXPECT_EQ(dialogs.asked[0].caption, "Close file");
      }
      EXPECT_TRUE(editor.isVisible()) << "the close query was cancelled";
      EXPECT_EQ(editor.Proof().StepCount(), 2) << c.command;
      // Drops the recorded dialogs, and the Cancel answer where no query used it, before the next
      // case.
      dialogs = {};
    }
}

TEST_F(KeysTest, ShiftCtrlZAndCtrlYRedoInTheEditorToo) {
  for (const QKeyCombination redo : {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
    TSingleForm& editor = StartChanged();
    Ed()->setFocus();
    // With the focus in the text box, undo still takes back the proof step and not the typing.
    QTest::keyClick(Ed(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(editor.Proof().StepCount(), 1);
    QTest::keyClick(Ed(), redo.key(), redo.keyboardModifiers());
    EXPECT_EQ(editor.Proof().StepCount(), 2) << QKeySequence(redo).toString().toStdString();
  }
}

TEST_F(KeysTest, TheMenuShowsTheKeysAndKeepsTheDesignsOwn) {
  Start();
  const std::pair<const char*, QKeySequence> shown[] = {
      {"FileNew", QKeySequence(Qt::CTRL | Qt::Key_N)},          {"FileOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"FileSave", QKeySequence(Qt::CTRL | Qt::Key_S)},         {"FileSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"EditUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},         {"EditCut", QKeySequence(Qt::CTRL | Qt::Key_X)},
  };
  // Asks only that the key is among the action's shortcuts, so an action may have others as well.
  for (const auto& [name, key] : shown) EXPECT_TRUE(Action(name)->shortcuts().contains(key)) << name;
  for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
    EXPECT_TRUE(Action("EditRedo")->shortcuts().contains(key));
  for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)})
    EXPECT_TRUE(Action("FileExit")->shortcuts().contains(key));
}

TEST_F(KeysTest, ShiftAndAnArrowGrowAndShrinkTheSelectionByACellOrAColumn) {
  // The starting term <-.-[t].>-: a fork over a wire, a wire over the box t,
  // a join over a wire.
  TSingleForm& editor = Start();
  Press(Qt::LeftButton, CellPoint(0, 0));
  ASSERT_EQ(EdSel()->text(), "(0,1),0,1");
  // The selection reads as top and bottom edge, then first and end column, each end lying one past
  // the last. From (0,1),0,1 Down moves the bottom edge to 2, and two Rights move the end column
  // to 3, the last there is. Keys that would leave the term, or shrink the selection below one
  // cell, change nothing.
  const std::pair<Qt::Key, const char*> moves[] = {
      {Qt::Key_Down, "(0,2),0,1"}, {Qt::Key_Down, "(0,2),0,1"},  // the column has two cells
      {Qt::Key_Right, "(0,2),0,2"}, {Qt::Key_Right, "(0,2),0,3"}, {Qt::Key_Right, "(0,2),0,3"},
      {Qt::Key_Left, "(0,2),0,2"},  {Qt::Key_Left, "(0,2),0,1"},  {Qt::Key_Left, "(0,2),0,1"},
      {Qt::Key_Up, "(0,1),0,1"},    {Qt::Key_Up, "(0,1),0,1"},
      // The fork alone cannot reach right: its lower edge cuts the box.
      {Qt::Key_Right, "(0,1),0,1"},
  };
  for (const auto& [key, selection] : moves) {
    QTest::keyClick(Panel(), key, Qt::ShiftModifier);
    EXPECT_EQ(EdSel()->text(), QString(selection)) << QKeySequence(key).toString().toStdString();
  }
  EXPECT_EQ(editor.Proof().Step(0)->region, (TRegion{0, 1, 0, 1})) << "the step keeps the region, as with the mouse";
  EXPECT_EQ(editor.CurrentIndex(), 0);
}

TEST_F(KeysTest, ShiftArrowsStartAtTheFirstCellAndPlainArrowsStillMoveBetweenSteps) {
  TSingleForm& editor = Start({WriteFile("steps.eq", kRuleThenManual)});
  // There must be no selection to start from, or the first Shift and arrow would grow one instead
  // of making one.
  ASSERT_EQ(EdSel()->text(), "");
  Panel()->setFocus();
  QTest::keyClick(Panel(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(EdSel()->text(), "") << "step 0 is followed by a rule step: nothing may be selected";
  // Without Shift the arrow moves to the next step, which is followed by a manual step and so lets
  // a region be chosen.
  QTest::keyClick(Panel(), Qt::Key_Down);
  ASSERT_EQ(editor.CurrentIndex(), 1);
  QTest::keyClick(Panel(), Qt::Key_Right, Qt::ShiftModifier);
  // With nothing selected, Shift and Right takes the first cell alone; it does not also grow it by
  // a column.
  EXPECT_EQ(EdSel()->text(), "(0,1),0,1");
  EXPECT_TRUE(editor.Modified()) << "a region chosen on an earlier step is a change";
  // The selection just made does not turn the plain arrow into a selection key.
  QTest::keyClick(Panel(), Qt::Key_Down);
  EXPECT_EQ(editor.CurrentIndex(), 2);
}

TEST_F(KeysTest, TheMenuKeyAndShiftF10OpenTheRuleMenuBelowTheSelection) {
  TSingleForm& editor = Start({WriteFile("wires.eq", kTwoWires)});
  Press(Qt::LeftButton, CellPoint(1, 0));
  ASSERT_TRUE(editor.CurrentSelection());
  // Has no value when the term is not drawn, so it is checked before it is used.
  const std::optional<TRect> rect = editor.View().DrawingRect();
  ASSERT_TRUE(rect);
  // Worked out from the layout and canvas the window itself uses, so the expected place follows
  // the font and the zoom and is not a fixed number of pixels.
  const TRect bounds = *SelectionBounds(editor.View().PaintCanvas(), *editor.View().ShownLayout(), *rect,
                                        *editor.CurrentSelection());
  // The menu is a window of its own with its position in screen coordinates, so the lower left
  // corner of the selection is converted to match.
  const QPoint below = PaintBox()->mapToGlobal(QPoint(bounds.left, bounds.bottom));

  // The third way sends the event a platform may deliver for the keyboard. Its position is the
  // panel's corner, which the menu must pass over in favour of the selection.
  const std::function<void()> opens[] = {
      [&] { QTest::keyClick(Panel(), Qt::Key_Menu); },
      [&] { QTest::keyClick(Panel(), Qt::Key_F10, Qt::ShiftModifier); },
      [&] {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(0, 0), Panel()->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(Panel(), &menu);
      },
  };
  for (const auto& open : opens) {
    // Each round begins with the focus on the panel, whatever the menu before it did with the
    // focus.
    Panel()->setFocus();
    open();
    ASSERT_TRUE(PopMen()->isVisible());
    EXPECT_EQ(RuleMenuEntries().back(), "Manual");
    EXPECT_EQ(PopMen()->pos(), below);
    // Hidden again so that the next round's visible menu is one it opened itself.
    PopMen()->hide();
  }
  // A press beside the drawing clears the selection.
  Press(Qt::LeftButton, QPoint(1, 1));
  ASSERT_FALSE(editor.CurrentSelection());
  QTest::keyClick(Panel(), Qt::Key_Menu);
  EXPECT_FALSE(PopMen()->isVisible()) << "no menu without a selection";
}
