#include "step.h"

TStep::TStep(std::string stepName)
    : name(std::move(stepName)), grid(std::make_unique<TGrid>("Step " + name + " has a startgrid")) {}

TStep::TStep(std::string stepName, std::string_view term, TPendingTag) : name(std::move(stepName)), pendingTerm_(term) {}

std::unique_ptr<TStep> TStep::WithPendingTerm(std::string name, std::string_view term) {
  return std::unique_ptr<TStep>(new TStep(std::move(name), term, TPendingTag{}));
}

void TStep::ParsePendingTerm() {
  if (!TermPending()) return;
  grid = std::make_unique<TGrid>("new step loaded grid");
  grid->Parse(pendingTerm_);
  std::string().swap(pendingTerm_);
}

std::unique_ptr<TStep> TStep::Clone(std::string copyName) const {
  auto copy = TermPending() ? WithPendingTerm(std::move(copyName), pendingTerm_) : std::make_unique<TStep>(std::move(copyName));
  if (!TermPending()) copy->grid->CopyFrom(*grid);
  copy->number = number;
  copy->key = key;
  copy->region = region;
  copy->rule = rule;
  copy->comment = comment;
  copy->undoCount = undoCount;
  return copy;
}
