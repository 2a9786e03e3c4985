#pragma once

#include <atomic>
#include <type_traits>
#include <utility>
#include <vector>

#include "search/distinct_regions.h"
#include "model/grid.h"
#include "model/region.h"
#include "rules/rewrite.h"
#include "rules/rule_applicability.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"
#include "model/tvec.h"

// Whether a search may take the rule: a rule of the catalogue, not
// "Manual" and not the menu's separator.
inline bool SearchTakesRule(TRuleNumber rule) { return IsCatalogueRule(rule); }

// Calls visit(step, result) for every offered rule on the region, in a fixed
// order; result is scratch, rewritten each time. A visit that takes a third
// argument is also handed the region the rewrite left.
template <typename Visit>
void ForEachSuccessorAt(const TGrid& term, const TRegion& region, TGrid& scratch, Visit&& visit) {
  TVec rules;
  ApplicableRules(term, rules, region);
  for (std::int32_t i = 0; i < rules.Count(); ++i) {
    const auto rule = static_cast<TRuleNumber>(rules.Get(i));
    if (!SearchTakesRule(rule)) continue;
    const TRegion left = RewriteInto(term, rule, region, scratch);
    if constexpr (std::is_invocable_v<Visit&, const TRuleStep&, const TGrid&, const TRegion&>)
      visit(TRuleStep{rule, region}, std::as_const(scratch), std::as_const(left));
    else
      visit(TRuleStep{rule, region}, std::as_const(scratch));
  }
}

// The same on every distinct region of the term, region by region. Returns
// early once stop is set, also while the regions are being listed.
template <typename Visit>
void ForEachSuccessor(const TGrid& term, TGrid& scratch, const std::atomic<bool>& stop, Visit visit) {
  std::vector<TRegion> regions;
  if (!DistinctCellRegions(term, regions, [&](std::uint64_t) { return !stop.load(std::memory_order_relaxed); })) return;
  for (const TRegion& region : regions) {
    if (stop.load(std::memory_order_relaxed)) return;
    ForEachSuccessorAt(term, region, scratch, visit);
  }
}
