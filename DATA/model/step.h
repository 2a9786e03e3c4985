#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "grid.h"
#include "region.h"

// One step of a proof: its term, the rule that made it from the step
// before, and the region of its term that the next rule was applied to.
class TStep {
 public:
  explicit TStep(std::string name);
  virtual ~TStep() = default;

  // A step read from a file that keeps its term line and has no grid until
  // ParsePendingTerm, so that a long proof opens and drops as strings. Only
  // its proof sees it pending: TProof parses a step before handing it out.
  static std::unique_ptr<TStep> WithPendingTerm(std::string name, std::string_view term);
  bool TermPending() const { return !grid; }
  const std::string& PendingTerm() const { return pendingTerm_; }
  // Reads the kept term line into a new grid, as loading always did.
  void ParsePendingTerm();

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

 private:
  struct TPendingTag {};
  TStep(std::string name, std::string_view term, TPendingTag);

  std::string pendingTerm_;
};
