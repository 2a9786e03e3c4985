// Edit > Simplify Selection: the shrinking steps inside the selection
// appended as rule steps that one Undo takes back, and a word on the status
// bar where none applies.
#include <QMenuBar>
#include <QStatusBar>

#include "rules/proof_check.h"
#include "tests/windows/editor_fixture.h"

namespace {
// A fork with an omega after it, beside two wires: rule 55 makes two wire
// columns of the fork and the omega, and rule 5 deletes both.
const QByteArray kForkOmegaBesideWires = "1\r\n1,(0,0),-1,0,0\r\n\r\n<.w-.-.-\r\n";
}  // namespace

class SimplifyTest : public EditorTest {
 protected:
  TSingleForm& StartOnForkOmega() { return Start({WriteFile("proof.eq", kForkOmegaBesideWires)}); }
  // Whether the Edit menu offers the command as it opens.
  bool Offered() {
    for (QAction* menu : Editor().menuBar()->actions())
      if (menu->text() == QStringLiteral("&Edit")) emit menu->menu()->aboutToShow();
    return Action("EditSimplify")->isEnabled();
  }
};

TEST_F(SimplifyTest, TheShrinkingStepsInsideTheSelectionAreAppendedAndOneUndoTakesThem) {
  TSingleForm& editor = StartOnForkOmega();
  EXPECT_EQ(Action("EditSimplify")->text(), "Simpli&fy Selection");
  // The fork and the omega: the two wire columns behind them are left alone.
  Drag(CellPoint(0, 0), CellPoint(1, 0));
  ASSERT_NE(editor.CurrentSelection(), nullptr);
  ASSERT_TRUE(Offered());
  Action("EditSimplify")->trigger();
  ASSERT_EQ(editor.Proof().StepCount(), 3);
  EXPECT_EQ(Term(1), "-.-.-.-");
  EXPECT_EQ(Term(2), "-.-");
  EXPECT_EQ(editor.Proof().Step(1)->rule, 55);
  EXPECT_EQ(editor.Proof().Step(2)->comment, "A1.  col.id.col = col.col");
  EXPECT_EQ(editor.CurrentIndex(), 2);
  EXPECT_TRUE(editor.Modified());
  EXPECT_TRUE(CheckProof(editor.Proof()).Holds());
  EXPECT_EQ(Action("EditUndo")->text(), "Undo A1.  col.id.col = col.col");

  Action("EditUndo")->trigger();
  ASSERT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_EQ(Term(0), "<.w-.-.-");
  EXPECT_FALSE(editor.Modified());
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
  Action("EditRedo")->trigger();
  EXPECT_EQ(editor.Proof().StepCount(), 3);
}

TEST_F(SimplifyTest, WhereNoStepShrinksTheSelectionNothingIsAppendedAndTheStatusBarSaysSo) {
  TSingleForm& editor = StartOnForkOmega();
  // The fork alone: what shrinks needs the omega too.
  Press(Qt::LeftButton, CellPoint(0, 0));
  ASSERT_NE(editor.CurrentSelection(), nullptr);
  ASSERT_TRUE(Offered());
  Action("EditSimplify")->trigger();
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_FALSE(editor.Modified());
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
  EXPECT_EQ(editor.statusBar()->currentMessage(), "No shrinking step applies inside the selection.");
}

TEST_F(SimplifyTest, OfferedOnlyForASelectionOfTheLastStep) {
  TSingleForm& editor = StartOnForkOmega();
  EXPECT_FALSE(Offered()) << "nothing selected";
  Drag(CellPoint(0, 0), CellPoint(1, 0));
  ASSERT_TRUE(Offered());
  Action("EditSimplify")->trigger();
  ASSERT_EQ(editor.Proof().StepCount(), 3);
  editor.GoToStep(0);
  EXPECT_FALSE(Offered()) << "an earlier step shown";
  Action("EditSimplify")->trigger();
  EXPECT_EQ(editor.Proof().StepCount(), 3);
}
