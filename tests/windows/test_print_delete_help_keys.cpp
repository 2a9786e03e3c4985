// Ctrl+P prints, Del cuts the proof off at the shown step and F1 opens the
// notation help, wherever the focus is in the window; Del in the term and
// in the region box stays theirs.
#include <QListView>
#include <QTest>

#include "FMAIN/notation_window.h"
#include "tests/doubles/scripted_print_dialogs.h"
#include "tests/windows/editor_fixture.h"
#include "platform/settings.h"

namespace {
// Three steps: the start, one made by rule A1 and one made by hand. The tests rely on this order:
// the rule after step 0 fixes its term, while the last step's term can be typed in.
const QByteArray kRuleThenManual =
    "3\r\n0,(0,1),-1,0,0\r\n\r\n-.-\r\n0,(0,1),-1,0,3\r\nA1.  col = id.col\r\n-.-.-\r\n0,(0,1),-1,0,1\r\nManual\r\n-.-.-\r\n";
}  // namespace

class PrintDeleteHelpKeysTest : public EditorTest {
 protected:
  TSingleForm& StartSteps() {
    // Set before the window is made, since StepList() has to find the list in it and the list must
    // be able to take the focus.
    Settings::SetStepListShown(true);
    TSingleForm& editor = Start({WriteFile("steps.eq", kRuleThenManual)});
    EXPECT_EQ(editor.Proof().StepCount(), 3);
    return editor;
  }
  QListView* StepList() { return Editor().findChild<QListView*>(QStringLiteral("StepList")); }
  bool NotationShown() {
    auto* window = Editor().findChild<TNotationWindow*>(QStringLiteral("NotationWindow"));
    // Until the help is first opened there may be no such window at all; that counts as not shown.
    return window && window->isVisible();
  }
};

TEST_F(PrintDeleteHelpKeysTest, EachKeyBelongsToItsCommandAloneAndTheMenuShowsIt) {
  Start();
  const std::pair<QKeySequence, const char*> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_P), "FilePrint"},
      {QKeySequence(Qt::Key_Delete), "EditDelete"},
      {QKeySequence(Qt::Key_F1), "HelpNotation"},
  };
  for (const auto& [key, command] : keys) {
    // shortcut() is the first of an action's keys, the one a menu displays; further keys may
    // follow it.
    EXPECT_EQ(Action(command)->shortcut(), key) << command << ": the menu shows the first key";
    for (QAction* action : Editor().findChildren<QAction*>()) {
      if (action == Action(command)) continue;
      // Qt runs neither action when two active ones share a key in a window, so a second owner
      // would silence the command.
      EXPECT_FALSE(action->shortcuts().contains(key))
          << action->objectName().toStdString() << " also has " << key.toString().toStdString();
    }
  }
}

TEST_F(PrintDeleteHelpKeysTest, CtrlPOpensThePrintDialogFromTheDrawingAndTheTerm) {
  // Declared before the editor, so that it outlives the window that uses it. This test builds its
  // own editor in order to hand these dialogs over.
  TScriptedPrintDialogs printDialogs;  // cancelled: nothing is printed
  TSingleForm editor(TEditorServices{dialogs, shell, {}, &printDialogs}, {WriteFile("steps.eq", kRuleThenManual)});
  editor.show();
  editor.activateWindow();
  // Shortcuts are delivered to the active window, so the key presses have to wait for that.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  QWidget* panel = editor.findChild<QWidget*>(QStringLiteral("Panel"));
  QWidget* ed = editor.findChild<QWidget*>(QStringLiteral("Ed"));
  int expected = 0;
  for (QWidget* target : {panel, ed}) {
    target->setFocus();
    QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
    // The count goes to 1 from the drawing and to 2 from the term, so each press opens exactly one
    // dialog.
    EXPECT_EQ(printDialogs.printDialogs, ++expected) << target->objectName().toStdString();
  }
  EXPECT_EQ(printDialogs.setupDialogs, 0);
}

TEST_F(PrintDeleteHelpKeysTest, DelOnTheDrawingOrTheStepListAsksAndDeletesFromTheShownStep) {
  // Four passes: each place with each answer. Down leads from step 0 to step 1, so the question
  // names steps 1 to 2; OK leaves 1 step of 3 and Cancel leaves all 3.
  for (const bool fromList : {false, true})
    for (const TAnswer answer : {TAnswer::kCancel, TAnswer::kOk}) {
      TSingleForm& editor = StartSteps();
      Panel()->setFocus();
      QTest::keyClick(Panel(), Qt::Key_Down);
      ASSERT_EQ(editor.CurrentIndex(), 1);
      QWidget* target = fromList ? static_cast<QWidget*>(StepList()) : Panel();
      ASSERT_NE(target, nullptr);
      target->setFocus();
      dialogs.answers = {answer};
      QTest::keyClick(target, Qt::Key_Delete);
      ASSERT_EQ(dialogs.asked.size(), 1u) << (fromList ? "the step list" : "the drawing");
      EXPECT_EQ(dialogs.asked[0].caption, "Delete");
      EXPECT_EQ(dialogs.asked[0].text, "Are you sure you want to delete steps 1 through to 2?");
      EXPECT_EQ(editor.Proof().StepCount(), answer == TAnswer::kOk ? 1 : 3);
      // Forgets the question just asked; otherwise the next pass would count two.
      dialogs = {};
    }
}

TEST_F(PrintDeleteHelpKeysTest, DelInTheTermDeletesACharacterAndInTheRegionBoxNothing) {
  TSingleForm& editor = StartSteps();
  Panel()->setFocus();
  QTest::keyClick(Panel(), Qt::Key_Down);
  QTest::keyClick(Panel(), Qt::Key_Down);
  ASSERT_EQ(editor.CurrentIndex(), 2);
  ASSERT_FALSE(Ed()->isReadOnly()) << "the last step, made by hand, is typed";
  Ed()->setFocus();
  QTextCursor cursor = Ed()->textCursor();
  cursor.movePosition(QTextCursor::Start);
  // textCursor() returns a copy, so the move takes effect when it is set back. Del at the start
  // then turns "-.-.-" into ".-.-".
  Ed()->setTextCursor(cursor);
  QTest::keyClick(Ed(), Qt::Key_Delete);
  EXPECT_TRUE(Ed()->toPlainText().startsWith(".-.-\n")) << Ed()->toPlainText().toStdString();
  EXPECT_EQ(editor.Proof().StepCount(), 3);

  // The focus has to leave the term first, or Up would move the text cursor instead of the step.
  Panel()->setFocus();
  QTest::keyClick(Panel(), Qt::Key_Up);
  QTest::keyClick(Panel(), Qt::Key_Up);
  ASSERT_EQ(editor.CurrentIndex(), 0);
  ASSERT_TRUE(Ed()->isReadOnly()) << "a rule made the next step: this term is fixed";
  // Neither box has anything to delete here, and the key must not pass on to the command that cuts
  // the proof: no question is asked and all three steps remain.
  for (QWidget* target : {static_cast<QWidget*>(Ed()), static_cast<QWidget*>(EdSel())}) {
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Delete);
    EXPECT_TRUE(dialogs.asked.empty()) << target->objectName().toStdString();
    EXPECT_EQ(editor.Proof().StepCount(), 3) << target->objectName().toStdString();
  }
}

TEST_F(PrintDeleteHelpKeysTest, F1OpensTheNotationHelpFromTheDrawingAndTheTerm) {
  for (const bool inTerm : {false, true}) {
    // A new window for each pass, so that the help opened from the drawing cannot satisfy the
    // check for the term.
    Start();
    ASSERT_FALSE(NotationShown());
    QWidget* target = inTerm ? static_cast<QWidget*>(Ed()) : Panel();
    target->setFocus();
    QTest::keyClick(target, Qt::Key_F1);
    EXPECT_TRUE(NotationShown()) << (inTerm ? "in the term" : "on the drawing");
  }
}

TEST_F(PrintDeleteHelpKeysTest, TheKeyStepBoxAndTheRegionBoxSayWhatTheyAre) {
  Start();
  // Only fragments of the tips are matched, so the wording around them may change, but these
  // phrases have to stay.
  EXPECT_TRUE(Key()->toolTip().contains("Key step")) << Key()->toolTip().toStdString();
  EXPECT_TRUE(Key()->toolTip().contains("\"Selection\" prints only the steps with Show checked"));
  EXPECT_TRUE(EdSel()->toolTip().contains("(first cell,end cell)")) << EdSel()->toolTip().toStdString();
  EXPECT_TRUE(EdSel()->toolTip().contains("left and right column edges"));
  EXPECT_TRUE(EdSel()->toolTip().contains("vantik2-cli takes this text as a REGION"));
}
