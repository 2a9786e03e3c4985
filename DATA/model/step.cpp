#include "model/step.h"

TStep::TStep(std::string stepName)
    : name(std::move(stepName)), grid(std::make_unique<TGrid>("Step " + name + " has a startgrid")) {}

TStep::TStep(TPendingTerm term) : pending_(std::move(term)) {}

std::unique_ptr<TStep> TStep::Loaded(std::int32_t index, TPendingTerm term) {
  auto step = std::unique_ptr<TStep>(new TStep(std::move(term)));
  step->number = index;
  return step;
}

void TStep::ParsePendingTerm() {
  if (!TermPending()) return;
  // A copy made while pending has its own name already.
  if (name.empty()) name = "loaded step " + std::to_string(number) + " from file";
  grid = std::make_unique<TGrid>("new step loaded grid");
  grid->Parse(pending_.line);
  pending_ = {};
}

std::unique_ptr<TStep> TStep::Clone(std::string copyName) const {
  std::unique_ptr<TStep> copy;
  if (TermPending()) {
    copy.reset(new TStep(pending_));
    copy->name = std::move(copyName);
  } else {
    copy = std::make_unique<TStep>(std::move(copyName));
    copy->grid->CopyFrom(*grid);
  }
  copy->number = number;
  copy->key = key;
  copy->region = region;
  copy->rule = rule;
  copy->comment = comment;
  copy->undoCount = undoCount;
  return copy;
}
