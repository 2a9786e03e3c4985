// Typing terms and comments of hand-made steps.
#include <QTest>

#include "tests/windows/editor_fixture.h"
#include "tests/windows/proof_text.h"

// Types into the equation box by key clicks and checks what reaches the proof. The first line
// becomes the term and the second the comment of the shown step, provided that step may be edited.
// Most tests begin with a step made by the Manual rule, which accepts typing; others use a
// read-only step or the starting term.
class EquationEditorTest : public EditorTest {
 protected:
  // A proof whose last step was just made by hand from "-.-".
  TSingleForm& StartWithHandMadeStep() {
    TSingleForm& editor = Start({WriteFile("p.eq", ProofText(1))});
    Press(Qt::LeftButton, CellPoint(0, 0));
    RightClick(CellPoint(0, 0));
    ChooseRule("Manual");
    return editor;
  }
  void TypeIntoEditor(const QStringList& lines) {
    Ed()->setFocus();
    Ed()->selectAll();
    // Return goes between lines and not after the last, so a single line leaves the comment empty.
    for (int i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(Ed(), Qt::Key_Return);
      QTest::keyClicks(Ed(), lines[i]);
    }
  }
};

TEST_F(EquationEditorTest, TypingOnAHandMadeStepChangesTermAndComment) {
  TSingleForm& editor = StartWithHandMadeStep();
  // Must exist beforehand, or its absence after typing would prove nothing.
  ASSERT_NE(editor.CurrentSelection(), nullptr);
  // The third line shows up in neither term nor comment.
  TypeIntoEditor({"<.>", "my reason", "ignored"});
  const TStep& step = *editor.Proof().Step(1);
  EXPECT_EQ(step.grid->ToText(), "<.>");
  EXPECT_EQ(step.comment, "my reason");
  EXPECT_EQ(editor.CurrentSelection(), nullptr);
  // The region goes with the selection, since it referred to the old term.
  EXPECT_EQ(step.region.anchorEdge, -1);
  EXPECT_EQ(EdSel()->text(), "");
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_EQ(Action("EditUndo")->text(), "Undo Manual");  // typing adds no undo entry
  // The drawing follows the term at once.
  ASSERT_TRUE(editor.View().KeptShownLayout());
  EXPECT_TRUE(editor.View().KeptShownLayout()->IsOf(*step.grid, editor.View().PaintCanvas()));
}

TEST_F(EquationEditorTest, ALineWithoutCommentClearsTheComment) {
  TSingleForm& editor = StartWithHandMadeStep();
  TypeIntoEditor({"-"});
  EXPECT_EQ(editor.Proof().Step(1)->comment, "");
  EXPECT_EQ(editor.Proof().Step(1)->grid->ToText(), "-");
}

TEST_F(EquationEditorTest, AReadOnlyStepIgnoresTyping) {
  TSingleForm& editor = Start({WriteFile("p.eq", ProofText(2, 3))});
  editor.GoToStep(1);
  ASSERT_TRUE(Ed()->isReadOnly());
  TypeIntoEditor({"<.>"});
  EXPECT_EQ(Term(1), "-.-");
  EXPECT_FALSE(editor.Modified());
}

TEST_F(EquationEditorTest, TheStartingTermIsTypedOver) {
  TSingleForm& editor = Start();
  // Nothing is selected here first: in a new window the keys must replace the starting term by
  // themselves.
  QTest::keyClicks(Ed(), "-.x");
  EXPECT_EQ(Term(0), "-.x");
  EXPECT_EQ(Ed()->toPlainText(), "-.x\n");
  EXPECT_TRUE(editor.Modified());
}

TEST_F(EquationEditorTest, SpacingTogglesItsCheckMark) {
  Start();
  QAction* spacing = Action("ViewSpacing");
  EXPECT_FALSE(spacing->isChecked());
  spacing->trigger();
  EXPECT_TRUE(spacing->isChecked());
  spacing->trigger();
  EXPECT_FALSE(spacing->isChecked());
}
