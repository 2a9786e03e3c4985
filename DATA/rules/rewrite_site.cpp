// The splice that puts a replacement into the selected cells, and the
// column operations that widen, and delete, the selected block.
#include "rewrite_site.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "rewrite_helpers.h"
#include "text_table.h"

namespace {

// An identity column stands for the wires of one side of a column. Beside
// an empty selection at the outer edge of the grid only the other
// neighbour has wires to copy; beside nothing at all there is no column.
// The column is inserted at leftOf, and its cells are written in place.
bool InsertIdentityColumn(TGrid& grid, std::int32_t leftOf, std::int32_t rightOf, bool preferLeftSide) {
  const bool useLeftSide = grid.HasColumn(leftOf) && (preferLeftSide || !grid.HasColumn(rightOf));
  if (!useLeftSide && !grid.HasColumn(rightOf)) return false;
  const std::int32_t from = useLeftSide ? leftOf : rightOf;
  // One cell per wire.
  std::int32_t count = 0;
  for (const CellWord cell : grid.Column(from).Cells()) count += useLeftSide ? LeftArity(cell) : RightArity(cell);
  const std::span<CellWord> identity = grid.InsertColumnCells(leftOf, count);
  // The inserted column moved the one it copies when that lay at or behind it.
  const TColumnView source = grid.Column(from >= leftOf ? from + 1 : from);
  auto out = identity.begin();
  const auto write = [&out](CellWord cell, std::int32_t count) { out = std::fill_n(out, count, cell); };
  for (const CellWord cell : source.Cells()) {
    if (useLeftSide)
      ForEachLeftIdentityRun(cell, write);
    else
      ForEachRightIdentityRun(cell, write);
  }
  return true;
}

}  // namespace

TRewriteSite::TRewriteSite(TGrid& grid, const TRegion& region) : grid_(grid), region_(region) { Retrace(); }

void TRewriteSite::Retrace() {
  traced_ = grid_.TraceSelection(region_, selection_);
  blockStale_ = traced_;
  if (!traced_) block_.Clear();
}

const TBlockView& TRewriteSite::Block() const {
  if (blockStale_) {
    block_.Select(grid_, selection_.firstColumn, selection_.Values());
    blockStale_ = false;
  }
  return block_;
}

// The selection after an identity column was inserted beside it: the cells
// selected before, and the new column's wires beside them. Tracing the
// moved region again is not enough: when the region changed direction, the
// walk from its new anchor may leave out cells without wires on the edge
// it starts from (a nu at the top of a column, an omega on its left).
void TRewriteSite::SelectBeside(bool inFront) {
  TInlineSelection& spans = selection_;
  if (inFront) {
    const std::int32_t next = spans.firstColumn + 1;  // the first old column, moved right
    const CellSpan old = spans.Get(0);
    spans.Insert(0, MakeSpan(grid_.LeftWireOffset(next, SpanFirst(old)), grid_.LeftWireOffset(next, SpanEnd(old))));
  } else {
    const std::int32_t last = spans.LastColumn();
    const CellSpan old = spans.Get(spans.Count() - 1);
    spans.Push(MakeSpan(grid_.RightWireOffset(last, SpanFirst(old)), grid_.RightWireOffset(last, SpanEnd(old))));
  }
  blockStale_ = true;
}

// A span may reach past the column's end; only cells that are there are
// removed. A span without a replacement column loses its cells.
void TRewriteSite::Splice(const TReplacement& replacement) {
  if (!traced_) return;
  const std::int32_t first = selection_.firstColumn;
  const std::int32_t spans = selection_.Count();
  const auto& columns = replacement.columns;
  std::array<TGrid::CellReplacement, 8> held;
  std::vector<TGrid::CellReplacement> many;
  std::span<TGrid::CellReplacement> replaced(held.data(), static_cast<std::size_t>(spans));
  if (replaced.size() > held.size()) {
    many.resize(replaced.size());
    replaced = many;
  }
  for (std::int32_t k = 0; k < spans; ++k) {
    const CellSpan span = selection_.Get(k);
    replaced[static_cast<std::size_t>(k)] = {SpanFirst(span), SpanEnd(span), columns.Column(k).Values()};
  }
  grid_.ReplaceCellsOfColumns(first, replaced);
  for (std::int32_t c = first + spans - 1; c >= first; --c) {
    if (grid_.HasColumn(c) && grid_.Column(c).Count() == 0) {
      grid_.DeleteColumn(c);
      --region_.farEdge;
    }
  }
  region_.endCell = region_.firstCell + columns.Column(0).Count();
  if (region_.firstCell >= region_.endCell || region_.anchorEdge >= region_.farEdge) region_.anchorEdge = -1;
  grid_.layoutCanvas = nullptr;
}

void TRewriteSite::InsertIdentityBefore() {
  if (!traced_) return;
  const std::int32_t a = selection_.firstColumn;
  if (!InsertIdentityColumn(grid_, a, a - 1, true)) return;
  if (region_.farEdge < region_.anchorEdge) {
    ++region_.anchorEdge;
  } else {
    // The old last column becomes the anchor of a leftwards region.
    const TRegion old = region_;
    region_.anchorEdge = old.farEdge + 1;
    region_.farEdge = old.anchorEdge;
    if (selection_.Count() > 0) {
      const CellSpan last = selection_.Get(selection_.Count() - 1);
      region_.firstCell = SpanFirst(last);
      region_.endCell = SpanEnd(last);
    }
  }
  grid_.layoutCanvas = nullptr;
  if (selection_.Count() > 0)
    SelectBeside(true);
  else
    Retrace();
}

void TRewriteSite::InsertIdentityAfter() {
  if (!traced_) return;
  const std::int32_t a = selection_.firstColumn + selection_.Count();
  if (!InsertIdentityColumn(grid_, a, a - 1, false)) return;
  if (region_.farEdge < region_.anchorEdge) {
    // The old first column becomes the anchor of a rightwards region.
    const TRegion old = region_;
    region_.anchorEdge = old.farEdge;
    region_.farEdge = old.anchorEdge + 1;
    if (selection_.Count() > 0) {
      const CellSpan firstSpan = selection_.Get(0);
      region_.firstCell = SpanFirst(firstSpan);
      region_.endCell = SpanEnd(firstSpan);
    }
  } else {
    ++region_.farEdge;
  }
  grid_.layoutCanvas = nullptr;
  if (selection_.Count() > 0)
    SelectBeside(false);
  else
    Retrace();
}

void TRewriteSite::DeleteSelectedColumns() {
  if (HasBlock())
    for (std::int32_t i = 0; i < selection_.Count(); ++i) grid_.DeleteColumn(selection_.firstColumn);
  region_.anchorEdge = -1;
  grid_.layoutCanvas = nullptr;
  Retrace();
}
