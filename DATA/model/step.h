#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "grid.h"
#include "region.h"

// One step of a proof: its term, the rule that made it from the step
// before, and the region of its term that the next rule was applied to.
class TStep {
 public:
  explicit TStep(std::string name);
  virtual ~TStep() = default;

  // A deep copy, for the undo and redo lists.
  std::unique_ptr<TStep> Clone(std::string copyName) const;

  std::string name;
  std::int32_t number = 0;
  bool key = false;
  std::unique_ptr<TGrid> grid;
  TRegion region;
  TRuleNumber rule = kNoRule;
  std::string comment;
  std::int32_t undoCount = 1;
};
