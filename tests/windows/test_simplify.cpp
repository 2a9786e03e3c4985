// Edit > Simplify Selection: the shrinking steps inside the selection
// appended as rule steps that one Undo takes back, and a word on the status
// bar where none applies; found with progress and Cancel.
#include <QElapsedTimer>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>

#include "rules/proof_check.h"
#include "tests/wide_terms.h"
#include "tests/windows/editor_fixture.h"
#include "tests/windows/when_modal.h"

namespace {
// A fork with an omega after it, beside two wires: rule 55 makes two wire
// columns of the fork and the omega, and rule 5 deletes both.
const QByteArray kForkOmegaBesideWires = "1\r\n1,(0,0),-1,0,0\r\n\r\n<.w-.-.-\r\n";

// Wide enough that simplifying it takes many seconds, a step at a time.
constexpr int kWideColumns = 120;
QByteArray WideProof() { return QByteArray("1\r\n1,(0,0),-1,0,0\r\n\r\n") + CycledColumns(kWideColumns).c_str() + "\r\n"; }
}  // namespace

class SimplifyTest : public EditorTest {
 protected:
  TSingleForm& StartOnForkOmega() { return Start({WriteFile("proof.eq", kForkOmegaBesideWires)}); }
  // The wide term with every column selected.
  TSingleForm& StartOnWideSelected() {
    TSingleForm& editor = Start({WriteFile("wide.eq", WideProof())});
    Drag(CellPoint(0, 0), CellPoint(kWideColumns - 1, 0));
    return editor;
  }
  // Clicks Cancel once the progress shows `steps` steps taken, and starts
  // the clock then.
  std::unique_ptr<QTimer> CancelAfter(int steps, QElapsedTimer& sinceCancel) {
    return WhenModal<QProgressDialog>([steps, &sinceCancel](QProgressDialog& progress) {
      auto* watch = new QTimer(&progress);
      QObject::connect(watch, &QTimer::timeout, &progress, [steps, watch, &progress, &sinceCancel] {
        if (!progress.labelText().contains(QStringLiteral("Steps taken: %1").arg(steps))) return;
        watch->stop();
        sinceCancel.start();
        progress.findChild<QPushButton*>()->click();
      });
      watch->start(5);
    });
  }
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

TEST_F(SimplifyTest, CancelStopsItAndLeavesTheProofAsItWas) {
  TSingleForm& editor = StartOnWideSelected();
  ASSERT_NE(editor.CurrentSelection(), nullptr);
  QElapsedTimer sinceCancel;
  const auto cancel = CancelAfter(0, sinceCancel);
  Action("EditSimplify")->trigger();
  ASSERT_TRUE(sinceCancel.isValid()) << "no progress shown";
  EXPECT_LT(sinceCancel.elapsed(), 5'000);
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_EQ(Term(0), QString::fromStdString(CycledColumns(kWideColumns)));
  EXPECT_FALSE(editor.Modified());
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
  EXPECT_TRUE(dialogs.asked.empty()) << "no step found, nothing to offer";
}

// Cancelled after some steps, the chain so far is appended only when the
// user asks for it, and then one Undo takes it back.
TEST_F(SimplifyTest, TheStepsFoundBeforeCancelAreAppendedOnlyWhenAskedFor) {
  for (const TAnswer answer : {TAnswer::kNo, TAnswer::kYes}) {
    TSingleForm& editor = StartOnWideSelected();
    dialogs.asked.clear();
    dialogs.answers = {answer};
    QElapsedTimer sinceCancel;
    const auto cancel = CancelAfter(1, sinceCancel);
    Action("EditSimplify")->trigger();
    ASSERT_TRUE(sinceCancel.isValid());
    EXPECT_LT(sinceCancel.elapsed(), 5'000);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, "Simplify Selection");
    const int found = editor.Proof().StepCount() - 1;
    if (answer == TAnswer::kNo) {
      EXPECT_EQ(found, 0);
      EXPECT_FALSE(editor.Modified());
      continue;
    }
    ASSERT_GE(found, 1);
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("Simplifying was cancelled.\n\nAppend the %1 steps found so far?").arg(found));
    EXPECT_TRUE(CheckProof(editor.Proof()).Holds());
    Action("EditUndo")->trigger();
    EXPECT_EQ(editor.Proof().StepCount(), 1);
    EXPECT_FALSE(editor.Modified());
  }
}
