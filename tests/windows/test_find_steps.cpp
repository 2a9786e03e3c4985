// Edit > Find Steps: the goal asked for and drawn, the search run with its
// progress, the chain appended as rule steps that Undo and Redo take whole.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "FMAIN/find_steps_dialog.h"
#include "tests/windows/editor_fixture.h"
#include "tests/windows/when_modal.h"
#include "rules/proof_check.h"
#include "tests/wide_terms.h"

namespace {
const QByteArray kTwoWires = "1\r\n1,(0,0),-1,0,0\r\n\r\n-.-\r\n";
// Three steps from "-.-": rules 3, 52 and 51.
const char* const kThreeStepsOn = "-.-.-.-.-.-";
// Same arities as "-.-", but no rule makes a label.
const char* const kUnreachable = "-.-[t].-";

// A row of a thousand crosses: listing its regions alone once kept the
// search from looking at Cancel for many seconds.
QByteArray WideProof() { return QByteArray("1\r\n1,(0,0),-1,0,0\r\n\r\n") + CrossesInARow(1000).c_str() + "\r\n"; }
// As wide as the term of WideProof(). The tests that use it need a search that is still running
// 300 ms after its progress dialog appears.
const QString kWideGoal = QString::fromStdString(CrossesInARow(1000, kUnmadeAtom));

// Two minutes is far more than the 5 seconds the tests allow after Cancel or quitting, so a search
// that ends in time was stopped by the request and not by its own limit.
TSearchLimits LongWideLimits() {
  TSearchLimits limits;
  limits.maxSteps = 10;
  limits.seconds = 120;
  limits.threads = 2;
  limits.memoryBytes = std::uint64_t{1} << 30;
  return limits;
}

double SecondsSince(const QElapsedTimer& clock) { return static_cast<double>(clock.elapsed()) / 1000; }

// Arms a timer that fills in and accepts the goal dialog once it is open. Call it before
// triggering the command and keep the result until the dialog has closed: destroying the timer
// disarms it. The goal is captured by value because the callback runs after this function has
// returned.
std::unique_ptr<QTimer> AnswerGoal(const QString& goal) {
  return WhenModal<TFindStepsDialog>([goal](TFindStepsDialog& dialog) {
    dialog.SetGoal(goal);
    dialog.accept();
  });
}
}  // namespace

class FindStepsTest : public EditorTest {
 protected:
  TSingleForm& StartOnTwoWires() { return Start({WriteFile("proof.eq", kTwoWires)}); }
  // The answer must be waiting before the trigger, because the trigger returns only when the
  // dialog and the search behind it are done. Callers can therefore check the proof right after
  // this call.
  void FindSteps(const QString& goal) {
    const auto answer = AnswerGoal(goal);
    Action("EditFindSteps")->trigger();
  }
};

TEST_F(FindStepsTest, TheFoundChainIsAppendedAsRuleStepsThatCheckClean) {
  TSingleForm& editor = StartOnTwoWires();
  FindSteps(kThreeStepsOn);
  // The starting step and the three found ones.
  ASSERT_EQ(editor.Proof().StepCount(), 4);
  EXPECT_EQ(Term(3), kThreeStepsOn);
  // The editor moves on to the end of the chain instead of staying on the step the search began
  // from.
  EXPECT_EQ(editor.CurrentIndex(), 3);
  EXPECT_TRUE(editor.Modified());
  EXPECT_TRUE(dialogs.asked.empty());
  const TProofCheck check = CheckProof(editor.Proof());
  // Names each failing step with its reason, so that a broken chain can be traced from the test's
  // output.
  for (const TProofCheck::Failure& failure : check.failures)
    ADD_FAILURE() << "step " << failure.step << ": " << failure.reason;
  EXPECT_EQ(check.ruleSteps, 3);
  EXPECT_TRUE(check.handMadeSteps.empty());
}

TEST_F(FindStepsTest, OneUndoTakesTheWholeChainAndRedoPutsItBack) {
  TSingleForm& editor = StartOnTwoWires();
  // Makes one ordinary rule step first, so that undoing the chain can be told apart from going
  // back to the file as loaded.
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("A1.  col = id.col");
  ASSERT_EQ(editor.Proof().StepCount(), 2);
  const QString before = Term(1);
  FindSteps(kThreeStepsOn);
  const int found = editor.Proof().StepCount() - 2;
  // With a chain of one step, a single Undo would prove nothing about taking several steps at
  // once.
  ASSERT_GE(found, 2);
  std::vector<QString> chain;
  for (int i = 0; i < editor.Proof().StepCount(); ++i) chain.push_back(Term(i));
  // The whole chain is one undo entry, and its caption is the comment of the chain's last step.
  const QString lastRule = QString::fromStdString(editor.Proof().Step(editor.Proof().StepCount() - 1)->comment);
  EXPECT_EQ(Action("EditUndo")->text(), "Undo " + lastRule);

  Action("EditUndo")->trigger();
  ASSERT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_EQ(Term(1), before);
  EXPECT_EQ(editor.CurrentIndex(), 1);
  // The caption falls back to the earlier rule step, which shows that Undo did not reach past the
  // chain.
  EXPECT_EQ(Action("EditUndo")->text(), "Undo A1.  col = id.col");
  EXPECT_TRUE(Action("EditRedo")->isEnabled());

  Action("EditRedo")->trigger();
  ASSERT_EQ(editor.Proof().StepCount(), static_cast<int>(chain.size()));
  for (int i = 0; i < editor.Proof().StepCount(); ++i) EXPECT_EQ(Term(i), chain[i]) << i;
  // One Redo used up the whole entry. Had the steps been stored singly, more would be left to
  // redo.
  EXPECT_FALSE(Action("EditRedo")->isEnabled());
  EXPECT_TRUE(CheckProof(editor.Proof()).Holds());

  // The chain goes as a whole again, and the rule step before it on its own.
  Action("EditUndo")->trigger();
  EXPECT_EQ(editor.Proof().StepCount(), 2);
  Action("EditUndo")->trigger();
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
}

TEST_F(FindStepsTest, NotFoundSaysSoWithTheLimitsUsed) {
  TSingleForm& editor = StartOnTwoWires();
  TSearchLimits limits;
  // The goal is three steps away, so the step limit ends the search and not the time or the
  // memory.
  limits.maxSteps = 2;
  limits.seconds = 30;
  // 64 shifted left by 20 is 67,108,864 bytes, which the message gives as 64 MB: a megabyte is
  // counted as 2^20 bytes here.
  limits.memoryBytes = std::uint64_t{64} << 20;
  editor.SetFindStepsLimits(limits);
  FindSteps(kThreeStepsOn);
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  // A search that finds nothing leaves no empty entry on the undo list.
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Find Steps");
  EXPECT_EQ(dialogs.asked[0].text,
            "No derivation within 2 steps.\nLimits used: at most 2 steps, 30 seconds, 64 MB.");
}

TEST_F(FindStepsTest, CancelStopsTheSearchAndAppendsNothing) {
  TSingleForm& editor = StartOnTwoWires();
  TSearchLimits limits;
  // Together with a goal no rule can reach, the high step limit keeps the search busy until Cancel
  // is pressed.
  limits.maxSteps = 1000;
  limits.seconds = 120;
  editor.SetFindStepsLimits(limits);
  bool progressShown = false;
  // The goal dialog and the progress dialog open one after the other within a single trigger, so
  // both watchers have to be armed before it.
  const auto answer = AnswerGoal(kUnreachable);
  const auto cancel = WhenModal<QProgressDialog>([&](QProgressDialog& progress) {
    progressShown = progress.isVisible();
    // The delay runs in the progress dialog's own event loop, so the click comes while the search
    // is under way. With the dialog as context, the timer is dropped if the dialog is destroyed
    // first, and the callback cannot touch a dead object.
    QTimer::singleShot(300, &progress, [&progress] {
      auto* cancel = progress.findChild<QPushButton*>();
      // Leaves only this callback. The test goes on, and the checks after the trigger still run.
      ASSERT_NE(cancel, nullptr);
      cancel->click();
    });
  });
  QElapsedTimer clock;
  clock.start();
  Action("EditFindSteps")->trigger();
  EXPECT_TRUE(progressShown);
  // Far below the time limit: Cancel, not the limit, ended it.
  EXPECT_LT(clock.elapsed(), 60'000);
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  // A cancelled search is silent, unlike one that ran into its limits, which reports them.
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
}

TEST_F(FindStepsTest, CancelStopsAWideSearchAtOnce) {
  TSingleForm& editor = Start({WriteFile("wide.eq", WideProof())});
  editor.SetFindStepsLimits(LongWideLimits());
  const auto answer = AnswerGoal(kWideGoal);
  // Not valid until start() is called, so it also records whether the button was ever pressed.
  QElapsedTimer sinceCancel;
  const auto cancel = WhenModal<QProgressDialog>([&](QProgressDialog& progress) {
    QTimer::singleShot(300, &progress, [&progress, &sinceCancel] {
      sinceCancel.start();
      progress.findChild<QPushButton*>()->click();
    });
  });
  Action("EditFindSteps")->trigger();
  // Fails if the search ended by itself within the 300 ms, since Cancel would then not have been
  // tested at all.
  ASSERT_TRUE(sinceCancel.isValid());
  EXPECT_LT(SecondsSince(sinceCancel), 5.0);
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_TRUE(dialogs.asked.empty());
}

// Quitting ends the event loops, the progress dialog's with them: the
// search must end too, not keep the program running.
TEST_F(FindStepsTest, QuittingEndsTheSearch) {
  TSingleForm& editor = Start({WriteFile("wide.eq", WideProof())});
  editor.SetFindStepsLimits(LongWideLimits());
  const auto answer = AnswerGoal(kWideGoal);
  QElapsedTimer sinceQuit;
  const auto quit = WhenModal<QProgressDialog>([&](QProgressDialog& progress) {
    QTimer::singleShot(300, &progress, [&sinceQuit] {
      sinceQuit.start();
      QCoreApplication::exit(0);
    });
  });
  // Queued, so that the command runs inside the exec() below. The exit() call needs that loop
  // running around the progress dialog's, as in the real program.
  QTimer::singleShot(0, &editor, [this] { Action("EditFindSteps")->trigger(); });
  // Returns only when the command nested inside it has returned. A search that ignored the quit
  // would hold the test here until its own limit.
  QCoreApplication::exec();
  ASSERT_TRUE(sinceQuit.isValid());
  EXPECT_LT(SecondsSince(sinceQuit), 5.0);
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(FindStepsTest, DifferentOuterAritiesAreRefusedAtOnce) {
  TSingleForm& editor = StartOnTwoWires();
  bool searched = false;
  const auto watch = WhenModal<QProgressDialog>([&](QProgressDialog&) { searched = true; });
  // A fork has one wire in and two out, whereas "-.-" has one in and one out.
  FindSteps("<");
  // The arities are compared before any search starts, so no progress dialog appears.
  EXPECT_FALSE(searched);
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].text,
            "The terms' outer arities differ (1 to 1 wires, and 1 to 2 wires): no rule changes them.");
}

TEST_F(FindStepsTest, OnlyTheLastStepSearches) {
  TSingleForm& editor = StartOnTwoWires();
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("A1.  col = id.col");
  // Step 0 now has a step after it, and a chain can be appended only at the end of the proof.
  editor.GoToStep(0);
  bool asked = false;
  // Closes the dialog if it does open, so that a mistake shows as a failed check and not as a test
  // that hangs.
  const auto watch = WhenModal<TFindStepsDialog>([&](TFindStepsDialog& dialog) {
    asked = true;
    dialog.reject();
  });
  Action("EditFindSteps")->trigger();
  // Gives a dialog opened from a queued event the chance to show up as well.
  QApplication::processEvents();
  EXPECT_FALSE(asked);
  EXPECT_EQ(editor.Proof().StepCount(), 2);
}

TEST_F(FindStepsTest, TheGoalIsDrawnAsItIsTyped) {
  TFindStepsDialog dialog;
  auto* picture = dialog.findChild<QLabel*>("FindStepsPicture");
  ASSERT_NE(picture, nullptr);
  // Before a goal is entered there is no picture, not even an empty one.
  EXPECT_TRUE(picture->pixmap().isNull());
  dialog.SetGoal("-");
  const int shortWidth = picture->pixmap().width();
  dialog.SetGoal("-.-.-");
  // Four columns need more room than one, so the picture was redrawn for the new text and not kept
  // from the first.
  EXPECT_GT(picture->pixmap().width(), shortWidth);
  EXPECT_GT(shortWidth, 0);
}

// Best first, stopped short: the chain to the nearest term is offered, and
// appended only on Yes.
TEST_F(FindStepsTest, NearestFirstOffersThePartialChainOnlyAppendedOnYes) {
  // Both answers get an editor of their own, so the Yes pass does not build on steps left by the
  // No pass.
  for (const TAnswer answer : {TAnswer::kNo, TAnswer::kYes}) {
    TSingleForm& editor = StartOnTwoWires();
    TSearchLimits limits;
    // One step fewer than the goal needs, so the search has to stop short and can offer only part
    // of the way.
    limits.maxSteps = 2;
    limits.seconds = 30;
    limits.memoryBytes = std::uint64_t{64} << 20;
    editor.SetFindStepsLimits(limits);
    // The recorder outlives a pass of the loop. Without this the second pass would count two
    // questions.
    dialogs.asked.clear();
    dialogs.answers = {answer};
    const auto ask = WhenModal<TFindStepsDialog>([](TFindStepsDialog& dialog) {
      dialog.SetGoal(kThreeStepsOn);
      dialog.SetBestFirst(true);
      dialog.accept();
    });
    Action("EditFindSteps")->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    const QString& text = dialogs.asked[0].text;
    // The offer follows the same wording as a plain failure, after an empty line. The number of
    // steps is left unchecked because it may be one or two.
    EXPECT_TRUE(text.startsWith("No derivation within 2 steps.\nLimits used: at most 2 steps, 30 seconds, 64 MB.\n\n"
                                "Append the "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(" steps to the term met nearest the goal?")) << text.toStdString();
    EXPECT_EQ(dialogs.asked[0].buttons, TButtons::kYesNo);
    if (answer == TAnswer::kNo) {
      EXPECT_EQ(editor.Proof().StepCount(), 1);
      EXPECT_FALSE(Action("EditUndo")->isEnabled());
    } else {
      EXPECT_GE(editor.Proof().StepCount(), 2);
      // The start and at most two more steps, the limit set above.
      EXPECT_LE(editor.Proof().StepCount(), 3);
      EXPECT_TRUE(CheckProof(editor.Proof()).Holds());
      // The partial chain ends at a term near the goal, not at the goal itself.
      EXPECT_NE(Term(editor.Proof().StepCount() - 1), kThreeStepsOn);
    }
  }
}
