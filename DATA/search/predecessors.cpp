#include "search/predecessors.h"

#include <optional>

#include "search/reverse_steps.h"
#include "rules/rewrite_helpers.h"
#include "rules/rule_applicability.h"

bool StepsTo(const TGrid& x, const TRuleStep& step, const std::string& to, TGrid& scratch) {
  if (!RegionSelectsCells(x, step.region) || !RuleIsOffered(x, step.rule, step.region)) return false;
  TRegion region = step.region;
  scratch.CopyWithRule(x, step.rule, region);
  return scratch.ToText() == to;
}

std::vector<TRegion> UndoingRegions(const TGrid& y, const TRegion& made, const TRegion& left, const TGrid& z) {
  std::vector<TRegion> regions;
  if (!left.IsNone()) regions.push_back(left);
  if (left != made) regions.push_back(made);
  if (made.Rightwards() || !left.IsNone()) return regions;
  const std::optional<TSelection> selection = y.TraceSelection(made);
  if (!selection) return regions;
  const std::int32_t first = selection->firstColumn, last = selection->LastColumn();
  const std::int32_t firstCell = SpanFirst(selection->SpanOf(first)), lastCell = SpanFirst(selection->SpanOf(last));
  for (std::int32_t far = first + 1; far <= last + 1; ++far)
    for (std::int32_t end = firstCell + 1; end <= z.Column(first).Count(); ++end)
      regions.push_back({first, far, firstCell, end});
  for (std::int32_t far = first; far <= last; ++far)
    for (std::int32_t end = lastCell + 1; end <= z.Column(last).Count(); ++end)
      regions.push_back({last + 1, far, lastCell, end});
  return regions;
}

std::optional<TRuleStep> DeletionOfInsertedColumn(const TGrid& y, const TRuleStep& made, const TGrid& z) {
  const std::optional<TSelection> selection = y.TraceSelection(made.region);
  if (!selection) return std::nullopt;
  const std::int32_t column =
      made.rule == kInsertIdentityBeforeRule ? selection->firstColumn : selection->LastColumn() + 1;
  if (z.ColumnCount() < 2 || CellCount(z, column) == 0 || !IsIdentityColumn(z, column)) return std::nullopt;
  return TRuleStep{kDeleteIdentityColumnsRule, {column, column + 1, 0, 1}};
}

void ReverseCandidates(const TGrid& y, TCandidates& out) {
  ReverseInsertedColumns(y, out);
  ReverseNewBangs(y, out);
}

void ReverseCandidatesAt(const TGrid& y, const TRuleStep& offered, const TGrid& z, TCandidates& out) {
  ReverseSplits(y, offered, z, out);
  // Rule 3 is offered once on every region that selects cells.
  if (offered.rule != kInsertIdentityBeforeRule) return;
  ReverseMovedIdentity(y, offered.region, out);
  ReverseRotations(y, offered.region, out);
}
