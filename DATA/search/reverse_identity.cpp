#include "search/reverse_steps.h"

#include <memory>
#include <optional>
#include <string>

#include "rules/rewrite_helpers.h"
#include "model/rule_number.h"

namespace {

bool SameCells(TColumnView column, const TCellColumn& cells) {
  if (column.Count() != cells.Count()) return false;
  const std::span<const CellWord> values = cells.Values();
  for (std::int32_t i = 0; i < cells.Count(); ++i)
    if (CellToText(column.Get(i)) != CellToText(values[static_cast<std::size_t>(i)])) return false;
  return true;
}

// The column of single wires and markers that passes the same lines as the
// identity column `lines`, as the rules build plain columns. The moved
// columns may have held wider wire cells, but every way of bundling them is
// a predecessor of its own, too many to grow: those are left to the
// start's end.
std::vector<CellWord> SingleWires(const TCellColumn& lines) {
  std::vector<CellWord> column;
  for (const CellWord cell : lines.Values()) {
    if (CellKind(cell) == ckBlank && LeftArity(cell) == 1) column.push_back(cell);
    else column.insert(column.end(), static_cast<std::size_t>(LeftArity(cell)), MakeWire(1));
  }
  return column;
}

std::vector<CellWord> CellsOf(TColumnView column) { return {column.Cells().begin(), column.Cells().end()}; }

// The block of y that the selection covers, given one new column per
// selected column, with the regions from both ends that select it.
void Propose(const TGrid& y, const TSelection& selection, const std::vector<std::vector<CellWord>>& block,
             TRuleNumber rule, TCandidates& out) {
  TGrid x(y);
  const std::int32_t n = selection.Count();
  for (std::int32_t j = 0; j < n; ++j) {
    const CellSpan span = selection.Get(j);
    x.ReplaceCells(selection.firstColumn + j, SpanFirst(span), SpanEnd(span), block[static_cast<std::size_t>(j)]);
  }
  const std::int32_t a = selection.firstColumn;
  const std::int32_t first = SpanFirst(selection.Get(0)), last = SpanFirst(selection.Get(n - 1));
  out.push_back({x, {rule, {a, a + n, first, first + static_cast<std::int32_t>(block.front().size())}}});
  out.push_back({x, {rule, {a + n, a, last, last + static_cast<std::int32_t>(block.back().size())}}});
}

// Rule 6 (toFront) or 7 made y's block: `moved` fresh identity columns in
// front of T or behind it.
void PutBack(const TGrid& y, const TSelection& selection, const TGrid& block, bool toFront, std::int32_t moved,
             TCandidates& out) {
  const std::int32_t n = block.ColumnCount();
  const std::int32_t t0 = toFront ? moved : 0, tEnd = toFront ? n : n - moved;
  TCellColumn fresh;
  if (toFront) PushLeftIdentity(fresh, block.Column(t0));
  else PushRightIdentity(fresh, block.Column(tEnd - 1));
  for (std::int32_t j = toFront ? 0 : tEnd; j < (toFront ? t0 : n); ++j)
    if (!SameCells(block.Column(j), fresh)) return;
  // The columns that were moved stood on T's other side.
  TCellColumn lines;
  if (toFront) PushRightIdentity(lines, block.Column(tEnd - 1));
  else PushLeftIdentity(lines, block.Column(t0));
  const std::vector<CellWord> wires = SingleWires(lines);
  std::vector<std::vector<CellWord>> columns;
  if (!toFront) columns.assign(static_cast<std::size_t>(moved), wires);
  for (std::int32_t j = t0; j < tEnd; ++j) columns.push_back(CellsOf(block.Column(j)));
  if (toFront) columns.insert(columns.end(), static_cast<std::size_t>(moved), wires);
  Propose(y, selection, columns, toFront ? kMoveIdentityToFrontRule : kMoveIdentityToBackRule, out);
}

}  // namespace

void ReverseMovedIdentity(const TGrid& y, const TRegion& region, TCandidates& out) {
  const std::optional<TSelection> selection = y.TraceSelection(region);
  if (!selection || selection->Count() < 2) return;
  const std::unique_ptr<TGrid> block = y.ExtractSelection(&*selection);
  for (const bool toFront : {true, false})
    for (std::int32_t moved = 1; moved < block->ColumnCount(); ++moved)
      PutBack(y, *selection, *block, toFront, moved, out);
}
