#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/grid.h"
#include "model/region.h"
#include "model/rule_number.h"

// The term line of a step read from a file, inside the file's bytes, which
// all the steps read from them share.
struct TPendingTerm {
  std::shared_ptr<const std::string> bytes;
  std::string_view line;
};

// One step of a proof: its term, the rule that made it from the step
// before, and the region of its term that the next rule was applied to.
class TStep {
 public:
  explicit TStep();
  virtual ~TStep() = default;

  // Step `index` of a file, which keeps its term line and has no grid
  // until ParsePendingTerm, so that a long proof opens and drops
  // without a grid per step. Only its proof sees it pending: TProof parses
  // a step before handing it out.
  static std::unique_ptr<TStep> Loaded(std::int32_t index, TPendingTerm term);
  bool TermPending() const { return !grid; }
  std::string_view PendingTerm() const { return pending_.line; }
  // Reads the kept term line into a new grid, as loading always did.
  void ParsePendingTerm();

  // A deep copy.
  std::unique_ptr<TStep> Clone() const;

  std::int32_t number = 0;
  bool key = false;
  std::unique_ptr<TGrid> grid;
  TRegion region;
  TRuleNumber rule = kNoRule;
  std::string comment;
  // The region the rule left in this term, when the rule was applied here
  // to the step before as it is: the step then follows from it, and
  // nothing needs to run the rule again to know. None for a step read from
  // a file, made by hand, or put back after the proof changed around it.
  std::optional<TRegion> regionRuleLeft;

 private:
  explicit TStep(TPendingTerm term);

  TPendingTerm pending_;
};
