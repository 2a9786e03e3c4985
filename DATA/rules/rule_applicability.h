#pragma once

#include <cstdint>

#include "model/grid.h"
#include "model/region.h"
#include "model/rule_number.h"
#include "model/selected_region.h"
#include "model/tvec.h"
#include "rules/rule_catalogue.h"

// Appends the rules whose left-hand side matches the region of the grid, in
// menu order: the groups separated by the marker 2, "Manual" (1) last.
//
// A region that selects no cell of the grid (it does not trace, names columns
// or cells the grid does not have, or covers no column) gets only "Manual":
// every other rule rewrites the selected cells, so none of them is sound there.
void ApplicableRules(const TGrid& grid, TVec& rules, const TRegion& region);
// The same for a region already traced.
void ApplicableRulesOfSelection(const TGrid& grid, TVec& rules, const TSelectedRegion& selected);

// Whether the region traces and selects cells the grid has, in one column
// at least: the regions on which rules other than "Manual" are tested.
bool RegionSelectsCells(const TGrid& grid, const TRegion& region);

// The same for the region's traced selection. The rules rewrite selected
// cells in place, so a selection must name at least one column, cells of the
// anchor column, and no cell past the end of its column.
template <typename Selection>
bool SelectionHoldsCells(const TGrid& grid, const TRegion& region, const Selection& selection) {
  if (selection.Count() == 0 || region.firstCell >= region.endCell) return false;
  for (std::int32_t k = 0; k < selection.Count(); ++k) {
    const std::int32_t c = selection.firstColumn + k;
    if (!grid.HasColumn(c) || SpanEnd(selection.Get(k)) > grid.Column(c).Count()) return false;
  }
  return true;
}

// Whether ApplicableRules offers the rule for the region; the separator
// marker is never a rule that can be chosen.
bool RuleIsOffered(const TGrid& grid, TRuleNumber rule, const TRegion& region);
// Whether a list that ApplicableRules made holds the rule.
bool RuleIsAmong(const TVec& offered, TRuleNumber rule);
