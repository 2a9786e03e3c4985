// The rule menu of a right click, applying a rule, and its Undo and Redo.
#include <QTest>

#include "files/proof_file.h"
#include "tests/windows/editor_fixture.h"
#include "rules/proof_check.h"

// Drives the proof window with the mouse, as a user would, and checks what becomes of the proof. A
// press or drag picks a region of the shown term, a right click fills the rule menu for it, and
// choosing an entry appends a step that is then shown. That order matters, because the menu
// depends on the region. Undo and Redo are checked by step count, shown step and caption, and the
// last test saves a proof and runs the checker on the file.
class RuleMenuTest : public EditorTest {
 protected:
  // Writes the proof to a file and starts a window on it. The name is fixed, so a second call
  // within a test replaces the first file.
  TSingleForm& StartWith(const QByteArray& steps) {
    return Start({WriteFile("proof.eq", steps)});
  }
};

namespace {
// One step with the term "-.-": two columns of one wire each, reached as CellPoint(0, 0) and
// CellPoint(1, 0).
const QByteArray kTwoWires = "1\r\n1,(0,0),-1,0,0\r\n\r\n-.-\r\n";
}

// The first and last column of the drag, both included, and the menu texts expected, where "-"
// stands for a separator.
struct MenuCase {
  int fromColumn, toColumn;
  QStringList entries;
};

TEST_F(RuleMenuTest, TheMenuListsTheApplicableRulesWithOneSeparatorPerGroup) {
  // One column offers "r1.  id = !x", which two do not. Two columns add the rules that need a
  // pair, such as "T.id = id.T", the B1 group and "line.".
  const MenuCase cases[] = {
      {0, 0,
       {"A1.  col = id.col", "A1.  col = col.id", "A1.  col.id.col = col.col", "-", "r0.  T = !-T",
        "r1.  id = !x", "-", "pouf.  - = !><", "-", "Manual"}},
      {0, 1,
       {"A1.  col = id.col", "A1.  col = col.id", "-", "A1.  T.id = id.T", "A1.  id.T = T.id", "-",
        "B1. - = <.w-", "B1. - = <.-w", "B1. - = n-.>", "B1. - = -n.>", "-", "r0.  T = !-T", "-",
        "line.  -.- = <.>", "pouf.  - = !><", "-", "Manual"}},
  };
  for (const MenuCase& c : cases) {
    StartWith(kTwoWires);
    // With equal columns the drag ends where it began and picks a single column.
    Drag(CellPoint(c.fromColumn, 0), CellPoint(c.toColumn, 0));
    RightClick(CellPoint(c.fromColumn, 0));
    EXPECT_EQ(RuleMenuEntries(), c.entries) << c.fromColumn << ".." << c.toColumn;
    EXPECT_TRUE(PopMen()->isVisible());
    // Closes the menu before the next round starts another window.
    PopMen()->hide();
  }
}

TEST_F(RuleMenuTest, TheStartingTermOffersTheColumnRulesForItsBox) {
  Start();
  RightClick(CellPoint(1, 1));
  EXPECT_EQ(RuleMenuEntries(),
            (QStringList{"A1.  col = id.col", "A1.  col = col.id", "-", "r0.  T = !-T", "-", "Manual"}));
  PopMen()->hide();
}

TEST_F(RuleMenuTest, ApplyingARuleAddsOneStepShownWithItsRegion) {
  TSingleForm& editor = StartWith(kTwoWires);
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("A1.  col = id.col");
  ASSERT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_EQ(editor.CurrentIndex(), 1);
  EXPECT_EQ(StepNum()->text(), "1.");
  EXPECT_TRUE(editor.Modified());
  const TStep& made = *editor.Proof().Step(1);
  EXPECT_EQ(made.rule, 3);
  EXPECT_EQ(made.comment, "A1.  col = id.col");
  // A region is first and end column, then first and end row, with the ends left out: column 0 and
  // row 0 here. It is stored in the step the rule was applied to, not in the one it made.
  EXPECT_EQ(editor.Proof().Step(0)->region, (TRegion{0, 1, 0, 1}));
  // The new step shows a selection exactly when it has a region of its own.
  EXPECT_EQ(made.region.IsNone(), editor.CurrentSelection() == nullptr);
  EXPECT_EQ(Action("EditUndo")->text(), "Undo A1.  col = id.col");
  EXPECT_TRUE(Action("EditUndo")->isEnabled());
  // The term of a rule step follows from the rule, so it cannot be typed over. The last test does
  // type into a "Manual" step.
  EXPECT_TRUE(Ed()->isReadOnly());
}

TEST_F(RuleMenuTest, UndoAndRedoOfARuleWithTheirCaptions) {
  TSingleForm& editor = StartWith(kTwoWires);
  Drag(CellPoint(0, 0), CellPoint(1, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("line.  -.- = <.>");
  // Copied now, because Undo removes the step these are later compared with.
  const QString madeTerm = Term(1);
  const std::string madeComment = editor.Proof().Step(1)->comment;
  ASSERT_EQ(Action("EditUndo")->text(), "Undo line.  -.- = <.>");

  Action("EditUndo")->trigger();
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_EQ(editor.CurrentIndex(), 0);
  // The text puts the rows in brackets and the columns after them: row 0 to 1, columns 0 to 2.
  EXPECT_EQ(EdSel()->text(), "(0,1),0,2");  // the region the rule was applied to
  EXPECT_EQ(Action("EditUndo")->text(), "Undo");
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
  EXPECT_EQ(Action("EditRedo")->text(), "Redo line.  -.- = <.>");
  EXPECT_TRUE(Action("EditRedo")->isEnabled());

  Action("EditRedo")->trigger();
  ASSERT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_EQ(editor.CurrentIndex(), 1);
  EXPECT_EQ(Term(1), madeTerm);
  EXPECT_EQ(editor.Proof().Step(1)->comment, madeComment);
  EXPECT_EQ(Action("EditUndo")->text(), "Undo line.  -.- = <.>");
  EXPECT_EQ(Action("EditRedo")->text(), "Redo");
  EXPECT_TRUE(editor.Modified());
}

TEST_F(RuleMenuTest, CtrlZUndoesAlsoWhileTheEditorHasTheFocus) {
  TSingleForm& editor = StartWith(kTwoWires);
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("Manual");
  Ed()->setFocus();
  // A text editor has an undo of its own on this key. The step count shows that the proof's undo
  // ran instead.
  QTest::keyClick(Ed(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor.Proof().StepCount(), 1);
}

TEST_F(RuleMenuTest, UndoWhileAnEarlierStepIsShownShowsTheNewLastStep) {
  TSingleForm& editor = StartWith(kTwoWires);
  // Each new step becomes the shown one, so the next press works on it. Three rounds make four
  // steps, and Undo leaves three with index 2 as the last.
  for (int i = 0; i < 3; ++i) {
    Press(Qt::LeftButton, CellPoint(0, 0));
    RightClick(CellPoint(0, 0));
    ChooseRule("Manual");
  }
  editor.GoToStep(0);
  Action("EditUndo")->trigger();
  EXPECT_EQ(editor.Proof().StepCount(), 3);
  EXPECT_EQ(editor.CurrentIndex(), 2);
}

TEST_F(RuleMenuTest, ANewRuleAfterUndoKeepsTheRedoEntry) {
  TSingleForm& editor = StartWith(kTwoWires);
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("A1.  col = id.col");
  Action("EditUndo")->trigger();
  Press(Qt::LeftButton, CellPoint(1, 0));
  RightClick(CellPoint(1, 0));
  ChooseRule("Manual");
  EXPECT_TRUE(Action("EditRedo")->isEnabled());
  EXPECT_EQ(Action("EditRedo")->text(), "Redo A1.  col = id.col");
  // The undone step is added at the end, not at its old place: "Manual", rule 1, stays step 1 and
  // the A1 step, rule 3, becomes step 2.
  Action("EditRedo")->trigger();
  ASSERT_EQ(editor.Proof().StepCount(), 3);
  EXPECT_EQ(editor.Proof().Step(2)->rule, 3);
  EXPECT_EQ(editor.Proof().Step(1)->rule, 1);
}

TEST_F(RuleMenuTest, AStepFollowedByARuleStepOnlyTakesTheFocus) {
  const QByteArray steps =
      "2\r\n1,(0,1),0,1,0\r\n\r\n-.-\r\n1,(0,1),0,1,3\r\nA1.  col = id.col\r\n-.-.-\r\n";
  TSingleForm& editor = StartWith(steps);
  ASSERT_EQ(editor.CurrentIndex(), 0);
  // The stored region is column 0 and the press falls on column 1. The text still reads
  // "(0,1),0,1", so the region that the next step rests on is left alone.
  Press(Qt::LeftButton, CellPoint(1, 0));
  EXPECT_EQ(EdSel()->text(), "(0,1),0,1");
  RightClick(CellPoint(1, 0));
  EXPECT_TRUE(PopMen()->isEmpty());
  EXPECT_FALSE(PopMen()->isVisible());
  EXPECT_FALSE(editor.Modified());
}

TEST_F(RuleMenuTest, AStepFollowedByAHandMadeStepStoresADraggedRegionAsAChange) {
  const QByteArray steps = "2\r\n1,(0,1),0,1,0\r\n\r\n-.-\r\n1,(0,1),0,1,1\r\nManual\r\n-.-\r\n";
  TSingleForm& editor = StartWith(steps);
  Drag(CellPoint(0, 0), CellPoint(1, 0));
  // Step 1 is rule 1, made by hand, and so does not depend on the region. The drag may widen it
  // from one column to two, yet the menu stays empty.
  EXPECT_EQ(editor.Proof().Step(0)->region, (TRegion{0, 2, 0, 1}));
  EXPECT_TRUE(editor.Modified());
  RightClick(CellPoint(0, 0));
  EXPECT_TRUE(PopMen()->isEmpty());
}

TEST_F(RuleMenuTest, AProofMadeInTheWindowChecksClean) {
  TSingleForm& editor = StartWith(kTwoWires);
  Drag(CellPoint(0, 0), CellPoint(1, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("line.  -.- = <.>");
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("A1.  col = col.id");
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("Manual");
  Ed()->setFocus();
  Ed()->selectAll();
  // Replaces the selected term with one that still has one wire in and one out, as a hand-made
  // step has to.
  QTest::keyClicks(Ed(), "-");
  const QString path = PathOf("made.eq");
  dialogs.saveReplies.push_back(path);
  ASSERT_TRUE(editor.SaveDocumentAs());

  // The check runs on the proof read back from the file, so saving and loading are covered with
  // it.
  TProof saved;
  ASSERT_TRUE(LoadProofFile(saved, path.toStdString()));
  ASSERT_EQ(saved.StepCount(), 4);
  const TProofCheck check = CheckProof(saved);
  for (const TProofCheck::Failure& failure : check.failures)
    ADD_FAILURE() << "step " << failure.step << ": " << failure.reason;
  // Four steps: the start, two made by rules, and step 3 made by hand, which the check lists
  // apart.
  EXPECT_EQ(check.ruleSteps, 2);
  EXPECT_EQ(check.handMadeSteps, std::vector<std::int32_t>{3});
}
