#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "tests/data/marks_ready.h"
#include "model/model_events.h"
#include "files/proof_file.h"
#include "model/proof.h"
#include "rules/proof_check.h"
#include "session/step_marks.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

namespace {

using Kind = TStepMark::Kind;

// Jobs kept until the test runs them, so that it decides what the worker
// has done when.
class TQueuedJobs {
 public:
  TStepMarks::TRunner Runner() {
    return [this](TStepMarks::TJob job) { jobs_.push_back(std::move(job)); };
  }
  bool RunOne() {
    if (jobs_.empty()) return false;
    TStepMarks::TJob job = std::move(jobs_.front());
    jobs_.pop_front();
    job();
    return true;
  }
  // Runs jobs and takes their results until the marks are all known.
  void Finish(TStepMarks& marks) {
    while (RunOne()) marks.TakeResults();
  }

 private:
  std::deque<TStepMarks::TJob> jobs_;
};

// <.> and -.- by turns, each made from the one before by its rule.
std::unique_ptr<TProof> LineProof(int steps) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse("<.>");
  for (int i = 1; i < steps; ++i) {
    TRegion region{0, 2, 0, 1};
    AppendRuleStep(*proof, i % 2 ? kRemoveForkJoinRule : kIntroduceForkJoinRule, region);
  }
  return proof;
}

// A start, a rule step, a hand-made step with its comment, and the steps
// that a check finds wrong in three ways.
std::unique_ptr<TProof> MixedProof() {
  auto proof = LineProof(2);
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(*proof, kManualRule, region);
  proof->LastStep()->grid->Parse("<.>");
  proof->LastStep()->comment = "by the line axiom";
  region = {0, 2, 0, 1};
  AppendRuleStep(*proof, kRemoveForkJoinRule, region);
  proof->LastStep()->grid->Parse("-.-.-");  // not what the rule gives
  region = {0, 3, 0, 1};
  AppendRuleStep(*proof, kRemoveForkJoinRule, region);  // not offered on -.-.-
  AppendRuleStep(*proof, kInsertIdentityBeforeRule, region);
  proof->Step(4)->region = {5, 7, 0, 1};  // the region stored before step 5 selects nothing
  return proof;
}

std::vector<Kind> Kinds(const TStepMarks& marks) {
  std::vector<Kind> kinds;
  for (int i = 0; i < marks.Count(); ++i) kinds.push_back(marks.Mark(i).kind);
  return kinds;
}

std::string ReasonOf(const TProofCheck& check, int step) {
  for (const auto& failure : check.failures)
    if (failure.step == step) return failure.reason;
  return {};
}

}  // namespace

TEST(StepMarks, EachStepIsMarkedWithWhatTheCheckSays) {
  const auto proof = MixedProof();
  TQueuedJobs jobs;
  TStepMarks marks([] {}, jobs.Runner());
  marks.StepsChanged(*proof, 0);
  EXPECT_EQ(Kinds(marks), std::vector<Kind>(6, Kind::kUnknown));
  jobs.Finish(marks);

  ASSERT_TRUE(marks.Done());
  EXPECT_EQ(Kinds(marks), (std::vector<Kind>{Kind::kStart, Kind::kDerives, Kind::kHandMade, Kind::kFails,
                                             Kind::kFails, Kind::kFails}));
  EXPECT_EQ(marks.Mark(2).text, "by the line axiom");
  const TProofCheck check = CheckProof(*proof);
  ASSERT_EQ(check.failures.size(), 3u);
  for (int step : {3, 4, 5}) {
    SCOPED_TRACE(step);
    EXPECT_FALSE(marks.Mark(step).text.empty());
    EXPECT_EQ(marks.Mark(step).text, ReasonOf(check, step));
  }
}

// A reason names steps by their place in the whole proof, also past the
// first chunk.
TEST(StepMarks, AFailureInALaterChunkNamesItsSteps) {
  const int failing = 2 * TStepMarks::kChunkSteps + 5;
  auto proof = LineProof(failing + 3);
  proof->Step(failing - 1)->region = {9, 11, 0, 1};
  TQueuedJobs jobs;
  TStepMarks marks([] {}, jobs.Runner());
  marks.StepsChanged(*proof, 0);
  jobs.Finish(marks);

  ASSERT_TRUE(marks.Done());
  for (int i = 1; i < marks.Count(); ++i)
    EXPECT_EQ(marks.Mark(i).kind, i == failing ? Kind::kFails : Kind::kDerives) << i;
  EXPECT_EQ(marks.Mark(failing).text, ReasonOf(CheckProof(*proof), failing));
  EXPECT_NE(marks.Mark(failing).text.find("with step " + std::to_string(failing - 1)), std::string::npos)
      << marks.Mark(failing).text;
}

// A hand-made step's own mark needs only its comment, but the rule step
// after it is derived from its term, in the same chunk or in the next.
TEST(StepMarks, ARuleStepAfterAHandMadeOneIsDerivedFromItsTerm) {
  for (const int handMade : {1, TStepMarks::kChunkSteps - 1}) {
    SCOPED_TRACE(handMade);
    auto proof = LineProof(TStepMarks::kChunkSteps + 2);
    proof->Step(handMade)->rule = kManualRule;
    TQueuedJobs jobs;
    TStepMarks marks([] {}, jobs.Runner());
    marks.StepsChanged(*proof, 0);
    jobs.Finish(marks);
    ASSERT_TRUE(marks.Done());
    EXPECT_EQ(marks.Mark(handMade).kind, Kind::kHandMade);
    EXPECT_EQ(marks.Mark(handMade + 1).kind, Kind::kDerives) << marks.Mark(handMade + 1).text;
  }
}

TEST(StepMarks, StepsChangedMakesTheMarksAgainOnlyFromThatStep) {
  auto proof = LineProof(8);
  TQueuedJobs jobs;
  TStepMarks marks([] {}, jobs.Runner());
  marks.StepsChanged(*proof, 0);
  jobs.Finish(marks);
  ASSERT_TRUE(marks.Done());

  // Steps 2 and 5 now fail; only the change from 5 on is told.
  proof->Step(2)->grid->Parse("-");
  proof->Step(5)->grid->Parse("-");
  marks.StepsChanged(*proof, 5);
  EXPECT_FALSE(marks.Done());
  EXPECT_EQ(Kinds(marks), (std::vector<Kind>{Kind::kStart, Kind::kDerives, Kind::kDerives, Kind::kDerives,
                                             Kind::kDerives, Kind::kUnknown, Kind::kUnknown, Kind::kUnknown}));
  jobs.Finish(marks);
  EXPECT_EQ(Kinds(marks), (std::vector<Kind>{Kind::kStart, Kind::kDerives, Kind::kDerives, Kind::kDerives,
                                             Kind::kDerives, Kind::kFails, Kind::kFails, Kind::kDerives}));
}

// A mark's text is its step's own: made again with the step, and kept for
// the steps before a change.
TEST(StepMarks, TextsStayWithTheirStepsAsTheProofChanges) {
  const auto proof = MixedProof();
  TQueuedJobs jobs;
  TStepMarks marks([] {}, jobs.Runner());
  marks.StepsChanged(*proof, 0);
  jobs.Finish(marks);
  const std::string reason4 = marks.Mark(4).text;

  proof->Step(3)->grid->Parse("-.-");  // what the rule gives: step 3 derives now
  marks.StepsChanged(*proof, 3);
  for (int step : {3, 4, 5}) EXPECT_EQ(marks.Mark(step).text, "") << "unknown again: " << step;
  EXPECT_EQ(marks.Mark(2).text, "by the line axiom");
  jobs.Finish(marks);
  const TProofCheck check = CheckProof(*proof);
  EXPECT_EQ(Kinds(marks), (std::vector<Kind>{Kind::kStart, Kind::kDerives, Kind::kHandMade, Kind::kDerives,
                                             Kind::kFails, Kind::kFails}));
  EXPECT_EQ(marks.Mark(3).text, "");
  for (int step : {4, 5}) EXPECT_EQ(marks.Mark(step).text, ReasonOf(check, step)) << step;
  EXPECT_NE(marks.Mark(4).text, reason4) << "the step before step 4 is another term now";
  EXPECT_EQ(marks.Mark(2).text, "by the line axiom");
}

TEST(StepMarks, AResultMadeBeforeAChangeIsDropped) {
  auto proof = LineProof(3);
  TQueuedJobs jobs;
  TStepMarks marks([] {}, jobs.Runner());
  marks.StepsChanged(*proof, 0);
  ASSERT_TRUE(jobs.RunOne());  // checked the proof as it was: step 2 derives

  proof->Step(2)->grid->Parse("-");
  marks.StepsChanged(*proof, 2);
  const TMarkSpan stale = marks.TakeResults();
  EXPECT_TRUE(stale.Empty());
  EXPECT_EQ(marks.Mark(2).kind, Kind::kUnknown);

  jobs.Finish(marks);
  EXPECT_EQ(Kinds(marks), (std::vector<Kind>{Kind::kStart, Kind::kDerives, Kind::kFails}));
}

TEST(StepMarks, TakeResultsSaysWhichMarksBecameKnown) {
  auto proof = LineProof(TStepMarks::kChunkSteps + 10);
  TQueuedJobs jobs;
  TStepMarks marks([] {}, jobs.Runner());
  marks.StepsChanged(*proof, 0);
  ASSERT_TRUE(jobs.RunOne());
  const TMarkSpan first = marks.TakeResults();
  EXPECT_EQ(first.first, 0);
  EXPECT_EQ(first.end, TStepMarks::kChunkSteps);
  ASSERT_TRUE(jobs.RunOne());
  const TMarkSpan second = marks.TakeResults();
  EXPECT_EQ(second.first, TStepMarks::kChunkSteps);
  EXPECT_EQ(second.end, marks.Count());
  EXPECT_TRUE(marks.Done());
}

TEST(StepMarks, StepsTakenOffTheEndLeaveTheOthersKnown) {
  auto proof = LineProof(6);
  TQueuedJobs jobs;
  TStepMarks marks([] {}, jobs.Runner());
  marks.StepsChanged(*proof, 0);
  jobs.Finish(marks);
  proof->PopStep();
  proof->PopStep();
  marks.StepsChanged(*proof, proof->StepCount());
  EXPECT_EQ(marks.Count(), 4);
  EXPECT_TRUE(marks.Done());
}

TEST(StepMarks, AnotherProofIsMarkedWhole) {
  const auto first = LineProof(4), second = MixedProof();
  TQueuedJobs jobs;
  TStepMarks marks([] {}, jobs.Runner());
  marks.StepsChanged(*first, 0);
  jobs.Finish(marks);
  marks.StepsChanged(*second, 3);
  EXPECT_EQ(Kinds(marks), std::vector<Kind>(6, Kind::kUnknown));
}

// A proof just opened keeps its terms in the file's bytes: the marks read
// them on the worker, never on the owner's thread, and say what the check
// of the same proof says.
TEST(StepMarks, AnOpenedProofIsMarkedWithoutReadingItsTermsOnTheOwnersThread) {
  const auto written = MixedProof();
  written->Step(1)->grid->Parse("-.-.:f:'n'");
  TProof opened;
  TLoadReport report;
  ASSERT_TRUE(ReadProofFileText(opened, ProofFileText(*written), report));
  TMarksReady ready;
  TStepMarks marks(ready.Call());
  marks.StepsChanged(opened, 0);
  ASSERT_TRUE(ready.TakeAll(marks));
  for (int i = 0; i < opened.StepCount(); ++i) EXPECT_TRUE(opened.StoredStep(i).TermPending()) << i;

  const TProofCheck check = CheckProof(opened);
  EXPECT_EQ(Kinds(marks), (std::vector<Kind>{Kind::kStart, Kind::kFails, Kind::kHandMade, Kind::kFails,
                                             Kind::kFails, Kind::kFails}));
  for (int step : {1, 3, 4, 5}) EXPECT_EQ(marks.Mark(step).text, ReasonOf(check, step)) << step;
  EXPECT_NE(marks.Mark(1).text.find(":f:'n'"), std::string::npos) << marks.Mark(1).text;
}

// The marks' own worker thread, told back through the ready call.
TEST(StepMarks, ItsWorkerThreadMarksALongProof) {
  const auto proof = LineProof(1000);
  TMarksReady ready;
  TStepMarks marks(ready.Call());
  marks.StepsChanged(*proof, 0);
  ASSERT_TRUE(ready.TakeAll(marks));
  for (int i = 1; i < marks.Count(); ++i) ASSERT_EQ(marks.Mark(i).kind, Kind::kDerives) << i;
}

// A region stored in a file may walk off its term, which the model reports;
// the owner's hook presents that on its own thread, never on the worker.
TEST(StepMarks, TheWorkerNeverCallsTheOwnersModelEventHook) {
  auto proof = LineProof(4);
  proof->Step(1)->region = {9, 7, 0, 1};
  std::mutex lock;
  std::vector<std::thread::id> reporters;
  const ModelEventHook before = SetModelEventHook([&](ModelEvent) {
    const std::lock_guard guard(lock);
    reporters.push_back(std::this_thread::get_id());
  });
  CheckProof(*proof);
  ASSERT_FALSE(reporters.empty()) << "the region no longer makes the model report; pick another";
  reporters.clear();

  TMarksReady ready;
  {
    TStepMarks marks(ready.Call());
    marks.StepsChanged(*proof, 0);
    ASSERT_TRUE(ready.TakeAll(marks));
    EXPECT_EQ(marks.Mark(2).kind, Kind::kFails);
  }
  SetModelEventHook(before);
  for (const std::thread::id reporter : reporters) EXPECT_EQ(reporter, std::this_thread::get_id());
}

// New labels typed at the end intern texts while the worker reads them.
TEST(StepMarks, TermsTypedWhileTheWorkerChecksLeaveEveryMarkRight) {
  auto proof = LineProof(3000);
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(*proof, kManualRule, region);
  TMarksReady ready;
  TStepMarks marks(ready.Call());
  marks.StepsChanged(*proof, 0);
  const int last = proof->StepCount() - 1;
  for (int key = 0; key < 200; ++key) {
    proof->LastStep()->grid->Parse("[typed " + std::to_string(key) + "]100.-");
    proof->LastStep()->comment = "typed " + std::to_string(key);
    marks.StepsChanged(*proof, last);
    marks.TakeResults();
  }
  ASSERT_TRUE(ready.TakeAll(marks));
  for (int i = 1; i < last; ++i) ASSERT_EQ(marks.Mark(i).kind, Kind::kDerives) << i;
  EXPECT_EQ(marks.Mark(last), (TStepMark{Kind::kHandMade, "typed 199"}));
}
