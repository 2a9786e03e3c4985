#include "search/reverse_steps.h"

#include <optional>

#include "model/rule_number.h"

// Rules 12, 13, 38 and 39 merge a staircase of crosses, or collapse a fan
// of forks or joins, into one cell and leave the other columns plain; the
// split that made the staircase or fan had put those columns in, whole.
void ReverseSplits(const TGrid& y, const TRuleStep& offered, const TGrid& z, TCandidates& out) {
  TRuleNumber split = kNoRule;
  switch (offered.rule) {
    case kMergeCrossesBottomRule: split = kSplitCrossBottomRule; break;
    case kMergeCrossesTopRule: split = kSplitCrossTopRule; break;
    case kCollapseForkRule: split = kExpandForkRule; break;
    case kCollapseJoinRule: split = kExpandJoinRule; break;
    default: return;
  }
  const std::optional<TSelection> selection = y.TraceSelection(offered.region);
  if (!selection || selection->Count() < 2) return;
  const std::int32_t a = selection->firstColumn, n = selection->Count();
  // The merged cell stands in the first column, or for joins in the last.
  const bool last = offered.rule == kCollapseJoinRule;
  const std::int32_t kept = last ? a + n - 1 : a;
  TGrid x(z);
  for (std::int32_t c = a + n - 1; c >= a; --c)
    if (c != kept) x.DeleteColumn(c);
  const std::int32_t cell = SpanFirst(selection->SpanOf(kept));
  out.push_back({x, {split, {a, a + 1, cell, cell + 1}}});
}
