// Delete from the shown step, and its Undo and Redo.
#include <QTest>

#include "tests/windows/editor_fixture.h"
#include "tests/windows/proof_text.h"

TEST_F(EditorTest, DeleteAsksAboutTheStepsFromTheShownOneToTheEnd) {
  // Eight steps are numbered 0 to 7. Step 0 holds the starting term and cannot be deleted, so with
  // step 0 shown the question begins at 1.
  const std::pair<int, const char*> cases[] = {
      {3, "Are you sure you want to delete steps 3 through to 7?"},
      {0, "Are you sure you want to delete steps 1 through to 7?"},
  };
  for (const auto& [shown, question] : cases) {
    TSingleForm& editor = Start({WriteFile("p.eq", ProofText(8))});
    editor.GoToStep(shown);
    // The record of questions outlives the editor of the previous round, so it is emptied to keep
    // the count at one.
    dialogs.asked.clear();
    dialogs.answers.push_back(TAnswer::kCancel);
    Action("EditDelete")->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, "Delete");
    EXPECT_EQ(dialogs.asked[0].text, question);
    EXPECT_EQ(dialogs.asked[0].buttons, TButtons::kOkCancel);
    EXPECT_EQ(editor.Proof().StepCount(), 8);
    EXPECT_FALSE(editor.Modified());
  }
}

TEST_F(EditorTest, DeleteFromAMiddleStepThenUndoAndRedo) {
  // Every step a region of its own, to see that they come back.
  QByteArray text = "5\r\n";
  std::vector<TRegion> regions;
  for (int i = 0; i < 5; ++i) {
    // Even and odd steps get opposite edges, so a region restored to the neighbouring step would
    // be noticed.
    const TRegion region = i % 2 == 0 ? TRegion{0, 2, 0, 1} : TRegion{2, 0, 0, 1};
    regions.push_back(region);
    // The first step gets rule 0 because no rule led to it; the others name rule 1.
    text += "1,(0,1)," + QByteArray::number(region.anchorEdge) + "," + QByteArray::number(region.farEdge) + "," +
            QByteArray::number(i == 0 ? 0 : 1) + "\r\nstep " + QByteArray::number(i) + "\r\n-.-\r\n";
  }
  TSingleForm& editor = Start({WriteFile("p.eq", text)});
  editor.GoToStep(2);
  dialogs.answers.push_back(TAnswer::kOk);
  Action("EditDelete")->trigger();
  ASSERT_EQ(editor.Proof().StepCount(), 2);
  // Steps 2, 3 and 4 are gone, so the step before the deleted ones is shown.
  EXPECT_EQ(editor.CurrentIndex(), 1);
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(QApplication::focusWidget(), Panel());
  EXPECT_EQ(Action("EditUndo")->text(), "Undo delete");

  Action("EditUndo")->trigger();
  ASSERT_EQ(editor.Proof().StepCount(), 5);
  // Undo shows the last step of the restored proof, not step 2, where the delete began.
  EXPECT_EQ(editor.CurrentIndex(), 4);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(editor.Proof().Step(i)->comment, "step " + std::to_string(i));
    // The last step's region is left out of the comparison; its comment is still checked.
    if (i < 4) {
      EXPECT_EQ(editor.Proof().Step(i)->region, regions[static_cast<std::size_t>(i)]) << i;
    }
  }
  EXPECT_EQ(Action("EditRedo")->text(), "Redo delete");

  Action("EditRedo")->trigger();
  EXPECT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_EQ(Action("EditUndo")->text(), "Undo delete");
  // With nothing left to redo, the caption falls back to the bare word.
  EXPECT_EQ(Action("EditRedo")->text(), "Redo");
}

TEST_F(EditorTest, DeletingDownToStepZeroReadiesTheEditorForTyping) {
  TSingleForm& editor = Start({WriteFile("p.eq", ProofText(3))});
  dialogs.answers.push_back(TAnswer::kOk);
  Action("EditDelete")->trigger();
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_FALSE(Action("EditDelete")->isEnabled());
  // After a delete that leaves several steps the focus goes to the panel; with only the starting
  // term left it goes to the text, all of it selected, so that typing replaces it.
  EXPECT_EQ(QApplication::focusWidget(), Ed());
  EXPECT_EQ(Ed()->textCursor().selectedText(), "-.-");
}

TEST_F(EditorTest, ClosingAfterADeleteAsksToSave) {
  TSingleForm& editor = Start({WriteFile("p.eq", ProofText(3))});
  // Answers are used in order: OK confirms the delete, and Cancel meets the question about saving,
  // which makes close() return false.
  dialogs.answers = {TAnswer::kOk, TAnswer::kCancel};
  Action("EditDelete")->trigger();
  EXPECT_FALSE(editor.close());
  EXPECT_EQ(dialogs.asked.back().caption, "Close file");
}
