#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/grid.h"
#include "model/region.h"
#include "model/rule_number.h"
#include "rules/rule_step.h"
#include "search/search_observer.h"

// The measure every step of a simplification lowers: the cells of the term,
// then its columns, then its crosses, compared in that order. No chain of
// steps that each lower it can go on for ever.
struct TTermSize {
  std::int32_t cells = 0;
  std::int32_t columns = 0;
  std::int32_t crosses = 0;
  auto operator<=>(const TTermSize&) const = default;
};

TTermSize SizeOf(const TGrid& term);

struct TSimplifyOptions {
  // Rewrite only cells of this region of the term, and then only what the
  // steps leave of it; none: the whole term.
  std::optional<TRegion> region;
  // The rules that may be tried; empty: every rule of the catalogue. Either
  // way a step is taken only where it lowers the measure.
  std::vector<TRuleNumber> rules;
  // At most this many steps; none: until no step lowers the measure.
  std::optional<std::int32_t> maxSteps;
  // At most this long, in seconds; none: no bound on the time.
  std::optional<double> seconds;
  // Told the steps taken so far (as the depth) after each step, and asked
  // often whether to stop; none: never stopped from outside.
  TSearchObserver* observer = nullptr;
};

// One step of a simplification: the rule, the region of the term before it,
// and the term it gives.
struct TSimplifyStep {
  TRuleStep step;
  std::string term;
};

struct TSimplifyResult {
  enum class End {
    kNoStepShrinks,  // no allowed step lowers the measure any more
    kStepLimit,      // maxSteps steps taken, and another would still shrink
    kRegionGone,     // the steps left no cell of the region
    kCheckFailed,    // a step did not re-derive: the chain stops before it
    kTimeLimit,      // the seconds ran out: the chain found so far
    kCancelled,      // the observer asked to stop: the chain found so far
  };
  End end = End::kNoStepShrinks;
  std::vector<TSimplifyStep> steps;
  TTermSize before, after;
};

// Rewrites the term, step by step, by offered rule steps that each lower
// the measure: at each step the one that leaves the smallest term, the
// first in order of regions (as the search lists them) and rule menu on a
// tie. The chain is re-derived as a proof check would before it is handed
// back. The region, when given, must trace in the term.
TSimplifyResult Simplify(const TGrid& term, const TSimplifyOptions& options);
