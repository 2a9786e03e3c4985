#pragma once

// How a proof search goes back over a rule's steps, from the goal's end:
// the columns of a rule's row that only the search reads.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/grid.h"
#include "model/region.h"
#include "rules/rule_step.h"

// A term that may step to the goal-side term by one offered rule step, and
// the step to try: the generators propose, the search checks each forward.
struct TPredecessorCandidate {
  TGrid term;
  TRuleStep step;
};
using TCandidates = std::vector<TPredecessorCandidate>;

// The one step that takes back the step `made` of y, which gave z; none
// where no step does.
using TUndoingStep = std::optional<TRuleStep> (*)(const TGrid& y, const TRuleStep& made, const TGrid& z);
// Terms that the rule's steps may have turned into y, proposed from the
// whole of y, from one region of y that selects cells, or from a step
// `offered` on y that gave z.
using TProposeOnTerm = void (*)(const TGrid& y, TCandidates& out);
using TProposeOnRegion = void (*)(const TGrid& y, const TRegion& region, TCandidates& out);
using TProposeWhereOffered = void (*)(const TGrid& y, const TRuleStep& offered, const TGrid& z, TCandidates& out);

// A rule adds any number of columns unless its row says how many.
constexpr std::int8_t kAnyColumns = -1;

struct TReverseStep {
  // How many columns every step of the rule adds, where that is fixed.
  std::int8_t addsColumns = kAnyColumns;
  // Null where the search takes a step of the rule back by trying the
  // offered steps where it left its region.
  TUndoingStep undoing = nullptr;
  // Generators for the steps that no single offered step undoes. Each
  // may propose too much, and may propose steps of the rules it shares its
  // work with; the search checks every candidate forward.
  TProposeOnTerm onTerm = nullptr;
  TProposeOnRegion onRegion = nullptr;
  TProposeWhereOffered whereOffered = nullptr;
};
