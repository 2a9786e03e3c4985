// The caption marks unsaved changes the platform's way, and only then.
#include <QTest>
#include <QWindow>
#include <functional>

#include "tests/windows/editor_fixture.h"

namespace {
// Both steps hold the term -.-, step 0 with an empty comment line and step 1 with the comment
// Manual.
const QByteArray kTwoSteps = "2\r\n1,(0,1),0,1,0\r\n\r\n-.-\r\n1,(0,1),0,1,1\r\nManual\r\n-.-\r\n";

// The caption as the window system shows it.
QString ShownCaption(const QWidget& window) { return window.windowHandle()->title(); }
}  // namespace

TEST_F(EditorTest, EveryChangeMarksTheCaptionAndEverySaveOrLoadClearsIt) {
  const QString path = WriteFile("proof.eq", kTwoSteps);
  TSingleForm& editor = Start({path});
  EXPECT_EQ(ShownCaption(editor), "Vantik - proof");
  EXPECT_FALSE(editor.isWindowModified());

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The order matters. Each round starts from the state the round before it saved, and Undo comes
  // last because it needs an earlier edit to take back; undoing past a save leads away from the
  // saved state, so it counts as a change too.
  const Change changes[] = {
      {"the Show box", [&] { Key()->click(); }},
      {"typing", [&] {
         editor.GoToStep(1);
         Ed()->setFocus();
         QTest::keyClick(Ed(), Qt::Key_End);
         QTest::keyClicks(Ed(), "-");
       }},
      {"a rule", [&] {
         editor.GoToStep(1);
         Press(Qt::LeftButton, CellPoint(0, 0));
         RightClick(CellPoint(0, 0));
         ChooseRule("Manual");
       }},
      {"Undo", [&] { Action("EditUndo")->trigger(); }},
  };
  for (const Change& change : changes) {
    change.make();
    ASSERT_TRUE(editor.Modified()) << change.what;
    EXPECT_TRUE(editor.isWindowModified()) << change.what;
    EXPECT_EQ(ShownCaption(editor), "Vantik - proof*") << change.what;
    EXPECT_TRUE(editor.SaveDocument()) << change.what;
    EXPECT_FALSE(editor.isWindowModified()) << change.what;
    EXPECT_EQ(ShownCaption(editor), "Vantik - proof") << change.what;
  }

  Key()->click();
  ASSERT_TRUE(editor.isWindowModified());
  // No lets NewDocument go on without saving, so the mark has to go because the document is
  // replaced, not because it was written.
  dialogs.answers = {TAnswer::kNo};
  EXPECT_TRUE(editor.NewDocument());
  EXPECT_FALSE(editor.isWindowModified());
  EXPECT_EQ(ShownCaption(editor), "Vantik - [Unnamed]");
  // Changes the new document first, so that the load has a mark to clear.
  Key()->click();
  EXPECT_TRUE(editor.LoadFile(path));
  EXPECT_FALSE(editor.isWindowModified());
}

TEST_F(EditorTest, ANameHoldingTheMarksPlaceholderIsShownAsItIs) {
  // Qt replaces [*] in a window title by the modified mark and shows a doubled [*][*] as a plain
  // [*]. A file name put into the title unescaped would lose its own [*] or show the star in the
  // middle of the name.
  TSingleForm& editor = Start({WriteFile("a[*]b.eq", kTwoSteps)});
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - a[*]b");
  EXPECT_EQ(ShownCaption(editor), "Vantik - a[*]b");
  Key()->click();
  EXPECT_EQ(ShownCaption(editor), "Vantik - a[*]b*");
}

// Undoing back to the state last saved is that state: nothing to save, and
// closing asks nothing. Redoing away from it is a change again.
TEST_F(EditorTest, UndoingBackToTheSavedStateClearsTheMarkAndTheCloseQuestion) {
  const QString path = WriteFile("proof.eq", kTwoSteps);
  TSingleForm& editor = Start({path});
  editor.GoToStep(1);
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("Manual");
  ASSERT_TRUE(editor.isWindowModified());

  Action("EditUndo")->trigger();
  EXPECT_FALSE(editor.Modified());
  EXPECT_FALSE(editor.isWindowModified());
  EXPECT_EQ(ShownCaption(editor), "Vantik - proof");

  // Redo leaves the saved state again without any new edit, so the mark has to follow the position
  // in the undo history and not just the last edit.
  Action("EditRedo")->trigger();
  EXPECT_TRUE(editor.isWindowModified());
  EXPECT_EQ(ShownCaption(editor), "Vantik - proof*");
  Action("EditUndo")->trigger();
  ASSERT_FALSE(editor.isWindowModified());

  // No answer is scripted in this test, so closing has to succeed without a question.
  EXPECT_TRUE(editor.close());
  EXPECT_TRUE(dialogs.asked.empty()) << "nothing to save, so nothing asked";
  EXPECT_EQ(dialogs.unanswered, 0);
}
