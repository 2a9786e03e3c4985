#include "search/reverse_steps.h"

#include <memory>
#include <optional>

#include "rules/rewrite_helpers.h"
#include "model/rule_number.h"

namespace {

// The cells of each column of the block that lie below the cut through the
// lower edge of cell `cell` of its first column; none when the edge does not
// run through the whole block as a cell boundary.
std::optional<std::vector<std::int32_t>> CutBelow(const TGrid& block, std::int32_t first, std::int32_t last,
                                                  std::int32_t cell) {
  std::vector<std::int32_t> below{cell + 1};
  std::int32_t k = cell;
  for (std::int32_t c = first + 1; c <= last; ++c) {
    const TGrid::WireCell at = block.CellAtLeftWire(c, block.RightWireOffset(c - 1, k + 1));
    if (!at.aligned) return std::nullopt;
    below.push_back(at.index);
    k = at.index - 1;
  }
  return below;
}

bool OneCrossOrWire(TColumnView column) {
  return column.Count() == 1 && (CellKind(column.Get(0)) == ckCross || CellKind(column.Get(0)) == ckWire);
}

}  // namespace

void ReverseRotations(const TGrid& y, const TRegion& region, TCandidates& out) {
  const std::optional<TSelection> selection = y.TraceSelection(region);
  if (!selection || selection->Count() < 3) return;
  const std::unique_ptr<TGrid> block = y.ExtractSelection(&*selection);
  const std::int32_t n = block->ColumnCount();
  if (!OneCrossOrWire(block->Column(0)) || !OneCrossOrWire(block->Column(n - 1))) return;
  // The rotation put the lower part above the upper one, between two
  // crosses (or wires, when one part has no wires on its left) that stood
  // in the columns it added; rotating back at a cut undoes it.
  const std::int32_t a = selection->firstColumn;
  for (std::int32_t cell = 0; cell + 1 < block->Column(1).Count(); ++cell) {
    const std::optional<std::vector<std::int32_t>> below = CutBelow(*block, 1, n - 2, cell);
    if (!below) continue;
    TGrid x(y);
    for (std::int32_t j = 1; j <= n - 2; ++j) {
      TCellColumn rotated;
      PushRotated(rotated, *block, j, (*below)[static_cast<std::size_t>(j - 1)]);
      const CellSpan span = selection->Get(j);
      x.ReplaceCells(a + j, SpanFirst(span), SpanEnd(span), rotated.Values());
    }
    x.DeleteColumn(a + n - 1);
    x.DeleteColumn(a);
    const CellSpan first = selection->Get(1), last = selection->Get(n - 2);
    for (const TRuleNumber rule : {kRotateTwoBlocksRule, kRotateTopBlockDownRule, kRotateBottomBlockUpRule}) {
      out.push_back({x, {rule, {a, a + n - 2, SpanFirst(first), SpanEnd(first)}}});
      out.push_back({x, {rule, {a + n - 2, a, SpanFirst(last), SpanEnd(last)}}});
    }
  }
}
