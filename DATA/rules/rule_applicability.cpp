// Which rules the popup offers for a region: each rule's offer test on the
// selected block, run in menu order.
#include "rules/rule_applicability.h"

#include "rules/rule_catalogue.h"
#include "rules/selected_block.h"

namespace {

// The menu's own entries have no offer test: they are always there.
bool Passes(const TSelectedBlock& block, const TRuleSpec& row) {
  // The return before the edge test is needed: rows without an offer test would otherwise call a
  // null pointer below.
  if (!row.offer) return true;
  const bool plain = block.leftEdgePlain && block.rightEdgePlain;
  // A kPlainEdges row fails here, without its offer test being run, as soon as one edge is
  // crossed.
  return (plain || row.edges == kAnyEdges) && row.offer(block);
}

}  // namespace

void ApplicableRules(const TGrid& grid, TVec& rules, const TRegion& region) {
  ApplicableRulesOfSelection(grid, rules, TSelectedRegion::Of(grid, region));
}

void ApplicableRulesOfSelection(const TGrid& grid, TVec& rules, const TSelectedRegion& selected) {
  const std::optional<TSelection>& selection = selected.traced;
  const TRegion& region = selected.region;
  // The test for a missing selection must come first, since the call after it dereferences the
  // selection.
  if (!selection || !SelectionHoldsCells(grid, region, *selection)) {
    rules.Push(static_cast<std::uint32_t>(kManualRule));
    return;
  }
  const TBlockView cells(grid, *selection);
  // The block keeps references to the grid, the selection and the view, so all three must outlive
  // the loop.
  const TSelectedBlock block(grid, *selection, cells);
  // Separator rows pass as well, so a group in which no rule matches still leaves its marker in
  // the list.
  for (const TRuleSpec* row : RuleMenuRows())
    if (Passes(block, *row)) rules.Push(static_cast<std::uint32_t>(row->number));
}

bool RegionSelectsCells(const TGrid& grid, const TRegion& region) {
  const std::unique_ptr<TSelection> selection = grid.SelectionOf(region);
  return selection && SelectionHoldsCells(grid, region, *selection);
}

bool RuleIsOffered(const TGrid& grid, TRuleNumber rule, const TRegion& region) {
  // The list does contain the marker, so a plain search for it would succeed.
  if (rule == kSeparatorRule) return false;
  TVec rules;
  ApplicableRules(grid, rules, region);
  return RuleIsAmong(rules, rule);
}

bool RuleIsAmong(const TVec& offered, TRuleNumber rule) {
  if (rule == kSeparatorRule) return false;
  for (std::int32_t i = 0; i < offered.Count(); ++i)
    if (static_cast<TRuleNumber>(offered.Get(i)) == rule) return true;
  return false;
}
