// Each step's mark, checked on a worker from copies of the steps.
#include "session/step_marks.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

#include "lemma/lemma_check.h"
#include "rules/proof_check.h"
#include "rules/rule_catalogue.h"
#include "model/text_table.h"
#include "session/worker_thread.h"

namespace {

// What the check needs of a step: its rule, region, comment and term (every
// term is read, for whether its wires meet).
std::unique_ptr<TStep> CheckedCopy(const TProof& proof, std::int32_t i) {
  const TStep& step = *proof.Step(i);
  auto copy = std::make_unique<TStep>();
  copy->grid->CopyFrom(*step.grid);
  copy->region = step.region;
  copy->rule = step.rule;
  copy->comment = step.comment;
  copy->regionRuleLeft = step.regionRuleLeft;
  return copy;
}

TStepMark MarkOfAdded(const TProofCheck& check, std::size_t failuresBefore, std::size_t handMadeBefore,
                      std::size_t referencedBefore, bool first) {
  if (check.failures.size() > failuresBefore) return {TStepMark::Kind::kFails, check.failures.back().reason};
  if (check.handMadeSteps.size() > handMadeBefore)
    return {TStepMark::Kind::kHandMade, check.handMadeComments.back()};
  if (check.referencedSteps.size() > referencedBefore) return {TStepMark::Kind::kLemma, check.referencedNames.back()};
  return {first ? TStepMark::Kind::kStart : TStepMark::Kind::kDerives, {}};
}

}  // namespace

std::vector<TStepMark> CheckSteps(const TStep* previous, std::int32_t first,
                                  const std::vector<std::unique_ptr<TStep>>& steps, std::int32_t* rulesRun,
                                  const TReferenceCheck& references) {
  std::vector<TStepMark> marks;
  marks.reserve(steps.size());
  TProofChecker checker(first, references);
  for (const std::unique_ptr<TStep>& step : steps) {
    const TProofCheck& check = checker.Result();
    const std::size_t failures = check.failures.size(), handMade = check.handMadeSteps.size(),
                      referenced = check.referencedSteps.size();
    if (step->rule == kManualRule) {
      // A lemma step reads its lemma files, which interns their labels.
      checker.Add(previous, *step);
    } else {
      // Rewrites intern nothing; a text typed meanwhile waits at most for one step.
      const TextReadScope noInterning(TheTextTable());
      checker.Add(previous, *step);
    }
    marks.push_back(MarkOfAdded(check, failures, handMade, referenced, previous == nullptr));
    previous = step.get();
  }
  if (rulesRun) *rulesRun = checker.Result().rulesRun;
  return marks;
}

// Where the worker leaves its results, shared with jobs that may outlive
// the marks when a runner is given.
struct TStepMarks::TOutbox {
  struct TResult {
    std::uint64_t revision;
    std::int32_t first;
    std::vector<TStepMark> marks;
    std::int32_t rulesRun;
  };
  std::mutex lock;
  std::vector<TResult> results;
  TReadyCall ready;  // emptied when the marks go
  std::atomic<std::uint64_t> latestRevision{0};
};

TStepMarks::TStepMarks(TReadyCall ready) : TStepMarks(std::move(ready), nullptr) {}

TStepMarks::TStepMarks(TReadyCall ready, TRunner runner) : outbox_(std::make_shared<TOutbox>()) {
  outbox_->ready = std::move(ready);
  if (runner) {
    runner_ = std::move(runner);
  } else {
    worker_ = std::make_unique<TWorkerThread>();
    runner_ = [worker = worker_.get()](TJob job) { worker->Post(std::move(job)); };
  }
}

TStepMarks::~TStepMarks() {
  {
    // A job that finishes from now on tells no one.
    const std::lock_guard lock(outbox_->lock);
    outbox_->ready = nullptr;
  }
  worker_.reset();
}

const TStepMark& TStepMarks::Mark(std::int32_t step) const { return marks_.at(static_cast<std::size_t>(step)); }

void TStepMarks::StepsChanged(const TProof& proof, std::int32_t first) {
  if (&proof != proof_) first = 0;
  proof_ = &proof;
  ++revision_;
  outbox_->latestRevision.store(revision_, std::memory_order_relaxed);
  known_ = std::clamp(first, 0, known_);
  marks_.resize(static_cast<std::size_t>(proof.StepCount()));
  known_ = std::min(known_, Count());
  std::fill(marks_.begin() + known_, marks_.end(), TStepMark{});
  sent_ = known_;
  SendChunks();
}

// Two chunks with the worker, so that it finds the next one waiting.
void TStepMarks::SendChunks() {
  constexpr std::int32_t kChunksAhead = 2;
  while (sent_ < Count() && sent_ - known_ < kChunksAhead * kChunkSteps) {
    const std::int32_t first = sent_, end = std::min(Count(), first + kChunkSteps);
    std::shared_ptr<const TStep> previous = first > 0 ? CheckedCopy(*proof_, first - 1) : nullptr;
    auto steps = std::make_shared<std::vector<std::unique_ptr<TStep>>>();
    steps->reserve(static_cast<std::size_t>(end - first));
    for (std::int32_t i = first; i < end; ++i) steps->push_back(CheckedCopy(*proof_, i));
    runner_([outbox = outbox_, revision = revision_, first, previous, steps, places = lemmaPlaces_] {
      // Work for a proof that has changed since is not worth doing.
      if (outbox->latestRevision.load(std::memory_order_relaxed) != revision) return;
      std::int32_t rulesRun = 0;
      // Each chunk reads the lemmas it needs afresh, so that a lemma
      // edited meanwhile is seen as it is now.
      std::optional<TLemmaChecker> lemmas;
      TReferenceCheck references;
      if (places) references = lemmas.emplace(places->folders).ReferenceCheckFor(places->proofPath);
      std::vector<TStepMark> marks = CheckSteps(previous.get(), first, *steps, &rulesRun, references);
      const std::lock_guard lock(outbox->lock);
      outbox->results.push_back({revision, first, std::move(marks), rulesRun});
      if (outbox->ready) outbox->ready();
    });
    sent_ = end;
  }
}

void TStepMarks::SetLemmaPlaces(TLemmaPlaces places) {
  lemmaPlaces_ = std::make_shared<const TLemmaPlaces>(std::move(places));
}

TMarkSpan TStepMarks::TakeResults() {
  std::vector<TOutbox::TResult> results;
  {
    const std::lock_guard lock(outbox_->lock);
    results.swap(outbox_->results);
  }
  TMarkSpan span{known_, known_};
  for (TOutbox::TResult& result : results) {
    rulesRun_ += result.rulesRun;
    // Results come in the order the chunks were sent.
    if (result.revision != revision_ || result.first != known_) continue;
    std::move(result.marks.begin(), result.marks.end(), marks_.begin() + known_);
    known_ += static_cast<std::int32_t>(result.marks.size());
  }
  span.end = known_;
  SendChunks();
  return span;
}
