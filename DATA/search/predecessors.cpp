/*
 * Supplies the non-template parts of the backward search: reverse generators from the rule
 * catalogue propose terms that might step to y, and StepsTo confirms a proposal by applying its
 * step forward and comparing texts. UndoingRegions instead lists where in z a step back to y may
 * start.
 */
#include "search/predecessors.h"

#include <optional>

#include "rules/rule_catalogue.h"
#include "rules/rule_applicability.h"

bool StepsTo(const TGrid& x, const TRuleStep& step, const std::string& to, TGrid& scratch) {
  if (!RegionSelectsCells(x, step.region) || !RuleIsOffered(x, step.rule, step.region)) return false;
  RewriteInto(x, step.rule, step.region, scratch);
  return scratch.ToText() == to;
}

std::vector<TRegion> UndoingRegions(const TGrid& y, const TRegion& made, const TRegion& left, const TGrid& z) {
  std::vector<TRegion> regions;
  if (!left.IsNone()) regions.push_back(left);
  if (left != made) regions.push_back(made);
  // Only a leftwards step that left no region needs the wider list below.
  if (made.Rightwards() || !left.IsNone()) return regions;
  const std::optional<TSelection> selection = y.TraceSelection(made);
  if (!selection) return regions;
  const std::int32_t first = selection->firstColumn, last = selection->LastColumn();
  const std::int32_t firstCell = SpanFirst(selection->SpanOf(first)), lastCell = SpanFirst(selection->SpanOf(last));
  // With first 2, last 3, firstCell 1 and three cells in z's column 2, far edges 3 and 4 pair with
  // ends 2 and 3, giving four regions.
  for (std::int32_t far = first + 1; far <= last + 1; ++far)
    for (std::int32_t end = firstCell + 1; end <= z.Column(first).Count(); ++end)
      regions.push_back({first, far, firstCell, end});
  for (std::int32_t far = first; far <= last; ++far)
    for (std::int32_t end = lastCell + 1; end <= z.Column(last).Count(); ++end)
      regions.push_back({last + 1, far, lastCell, end});
  return regions;
}

void ReverseCandidates(const TGrid& y, TCandidates& out) {
  for (const TRuleSpec* row : RuleSpecs())
    if (row->reverse.onTerm) row->reverse.onTerm(y, out);
}

void ReverseCandidatesOn(const TGrid& y, const TRegion& region, TCandidates& out) {
  if (!RegionSelectsCells(y, region)) return;
  for (const TRuleSpec* row : RuleSpecs())
    if (row->reverse.onRegion) row->reverse.onRegion(y, region, out);
}
