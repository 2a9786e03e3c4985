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
// term is read, for whether its wires meet). A term still in its file's
// bytes goes as it is, to be read on the worker: the owner's thread neither
// reads it nor copies its cells.
std::unique_ptr<TStep> CheckedCopy(const TProof& proof, std::int32_t i) { return proof.StoredStep(i).Clone(); }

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
    // Read before the table is held for reading: reading interns.
    step->ParsePendingTerm();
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

TStepMark TStepMarks::Mark(std::int32_t step) const {
  TStepMark mark{kinds_.at(static_cast<std::size_t>(step)), {}};
  const auto text = std::lower_bound(texts_.begin(), texts_.end(), step,
                                     [](const auto& entry, std::int32_t s) { return entry.first < s; });
  if (text != texts_.end() && text->first == step) mark.text = text->second;
  return mark;
}

void TStepMarks::StepsChanged(const TProof& proof, std::int32_t first) {
  if (&proof != proof_) first = 0;
  proof_ = &proof;
  ++revision_;
  outbox_->latestRevision.store(revision_, std::memory_order_relaxed);
  known_ = std::clamp(first, 0, known_);
  kinds_.resize(static_cast<std::size_t>(proof.StepCount()));
  known_ = std::min(known_, Count());
  std::fill(kinds_.begin() + known_, kinds_.end(), TStepMark::Kind::kUnknown);
  while (!texts_.empty() && texts_.back().first >= known_) texts_.pop_back();
  sent_ = known_;
  SendChunks();
}

// Four chunks with the worker, so that it finds the next one waiting even
// when the owner is slow to take what it made.
void TStepMarks::SendChunks() {
  constexpr std::int32_t kChunksAhead = 4;
  while (sent_ < Count() && sent_ - known_ < kChunksAhead * kChunkSteps) {
    const std::int32_t first = sent_, end = std::min(Count(), first + kChunkSteps);
    std::shared_ptr<TStep> previous = first > 0 ? CheckedCopy(*proof_, first - 1) : nullptr;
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
      if (previous) previous->ParsePendingTerm();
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
    for (TStepMark& mark : result.marks) {
      kinds_[static_cast<std::size_t>(known_)] = mark.kind;
      if (!mark.text.empty()) texts_.emplace_back(known_, std::move(mark.text));
      ++known_;
    }
  }
  span.end = known_;
  SendChunks();
  return span;
}
