/*
 * Owns the steps of a proof and keeps their numbers equal to their places. Step, LastStep and
 * PopStep pass through the parse of a pending term before handing a step out, while PushStep and
 * ReplaceSteps store steps with their terms as they come.
 */
#include "model/proof.h"

TProof::TProof() { steps_.push_back(std::make_unique<TStep>()); }

TProof::~TProof() { DeleteAllSteps(); }

// Pops from the back, so the last step is destroyed first.
void TProof::DeleteAllSteps() {
  while (!steps_.empty()) steps_.pop_back();
}

TStep* TProof::ParsedStep(std::int32_t i) const {
  if (i < 0 || i >= StepCount()) return nullptr;
  TStep* step = steps_[static_cast<std::size_t>(i)].get();
  step->ParsePendingTerm();
  return step;
}

TStep* TProof::Step(std::int32_t i) { return ParsedStep(i); }

const TStep* TProof::Step(std::int32_t i) const { return ParsedStep(i); }

void TProof::ReadEveryTerm() const {
  for (std::int32_t i = 0; i < StepCount(); ++i) ParsedStep(i);
}

// A step's number is its place in the proof.
void TProof::PushStep(std::unique_ptr<TStep> step) {
  // Counted before the push: with 3 steps held, the new one gets number 3.
  step->number = StepCount();
  steps_.push_back(std::move(step));
}

void TProof::ReplaceSteps(std::vector<std::unique_ptr<TStep>> steps) {
  DeleteAllSteps();
  steps_ = std::move(steps);
  for (std::int32_t i = 0; i < StepCount(); ++i) steps_[static_cast<std::size_t>(i)]->number = i;
}

std::unique_ptr<TStep> TProof::PopStep() {
  if (steps_.empty()) return nullptr;
  auto last = std::move(steps_.back());
  steps_.pop_back();
  last->ParsePendingTerm();
  return last;
}
