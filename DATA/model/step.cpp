#include "step.h"

TStep::TStep(std::string stepName)
    : name(std::move(stepName)), grid(std::make_unique<TGrid>("Step " + name + " has a startgrid")) {}

std::unique_ptr<TStep> TStep::Clone(std::string copyName) const {
  auto copy = std::make_unique<TStep>(std::move(copyName));
  copy->number = number;
  copy->key = key;
  copy->grid->CopyFrom(*grid);
  copy->region = region;
  copy->rule = rule;
  copy->comment = comment;
  copy->undoCount = undoCount;
  return copy;
}
