/*
 * Holds a step in one of two states, a kept term line or a parsed grid, and a null grid marks the
 * first.
 */
#include "model/step.h"

TStep::TStep() : grid(std::make_unique<TGrid>()) {}

TStep::TStep(TPendingTerm term) : pending_(std::move(term)) {}

std::unique_ptr<TStep> TStep::Loaded(std::int32_t index, TPendingTerm term) {
  auto step = std::unique_ptr<TStep>(new TStep(std::move(term)));
  step->number = index;
  return step;
}

void TStep::ParsePendingTerm() {
  if (!TermPending()) return;
  grid = std::make_unique<TGrid>();
  grid->Parse(pending_.line);
  // Lets go of this step's share of the file's bytes, so it has to come after Parse has read the
  // line.
  pending_ = {};
}

std::unique_ptr<TStep> TStep::Clone() const {
  std::unique_ptr<TStep> copy;
  if (TermPending()) {
    // The copied pending term shares the bytes its line points into, so the copy can be parsed
    // after this step is gone.
    copy.reset(new TStep(pending_));
  } else {
    copy = std::make_unique<TStep>();
    copy->grid->CopyFrom(*grid);
  }
  copy->number = number;
  copy->key = key;
  copy->region = region;
  copy->rule = rule;
  copy->comment = comment;
  copy->regionRuleLeft = regionRuleLeft;
  return copy;
}
