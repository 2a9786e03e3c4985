/*
 * Builds a search candidate from a merged term by deleting the block's plain columns.
 */
#include "rules/reverse_split.h"

#include <optional>

void ProposeUnmerged(const TGrid& y, const TRuleStep& offered, const TGrid& z, TRuleNumber split, bool mergedLast,
                     TCandidates& out) {
  const std::optional<TSelection> selection = y.TraceSelection(offered.region);
  if (!selection || selection->Count() < 2) return;
  const std::int32_t a = selection->firstColumn, n = selection->Count();
  const std::int32_t kept = mergedLast ? a + n - 1 : a;
  TGrid x(z);
  // Going right to left keeps the remaining indices valid; afterwards the kept column stands at a,
  // whichever end it came from.
  for (std::int32_t c = a + n - 1; c >= a; --c)
    if (c != kept) x.DeleteColumn(c);
  const std::int32_t cell = SpanFirst(selection->SpanOf(kept));
  out.push_back({x, {split, {a, a + 1, cell, cell + 1}}});
}
