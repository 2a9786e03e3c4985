// The splice that puts a replacement into the selected cells, and the
// column operations that widen, and delete, the selected block.
#include <algorithm>

#include "grid.h"
#include "rewrite_helpers.h"
#include "text_table.h"

namespace {

// Replaces the cells of a span by the cells of a replacement column (none:
// nothing). A span may reach past the column's end; only cells that are
// there are removed.
void SpliceColumn(TVec& column, CellSpan span, const TVec* cells) {
  const std::int32_t first = std::min(SpanFirst(span), column.Count());
  const std::int32_t end = std::clamp(SpanEnd(span), first, column.Count());
  if (end > first) TheTextTable().NoteCellsDropped();
  for (std::int32_t i = first; i < end; ++i) column.Delete(first);
  const std::int32_t count = cells ? cells->Count() : 0;
  for (std::int32_t j = 0; j < count; ++j) column.Insert(first + j, cells->Get(j));
}

// An identity column stands for the wires of one side of a column. Beside
// an empty selection at the outer edge of the grid only the other
// neighbour has wires to copy; beside nothing at all there is no column.
std::unique_ptr<TVec> IdentityColumn(const TGrid& grid, std::int32_t leftOf, std::int32_t rightOf,
                                     bool preferLeftSide) {
  auto column = std::make_unique<TVec>();
  const bool useLeftSide = grid.Column(leftOf) && (preferLeftSide || !grid.Column(rightOf));
  if (useLeftSide) {
    PushLeftIdentity(*column, grid, leftOf);
  } else if (grid.Column(rightOf)) {
    PushRightIdentity(*column, grid, rightOf);
  } else {
    return nullptr;
  }
  return column;
}

// The selection after an identity column was inserted beside it: the cells
// selected before, and the new column's wires beside them. Tracing the
// moved region again is not enough: when the region changed direction, the
// walk from its new anchor may leave out cells without wires on the edge
// it starts from (a nu at the top of a column, an omega on its left).
void SelectBeside(TGrid& grid, const TSelection& before, bool inFront) {
  auto spans = std::make_unique<TSelection>(before);
  if (inFront) {
    const std::int32_t next = before.firstColumn + 1;  // the first old column, moved right
    const CellSpan old = before.Get(0);
    spans->Insert(0, MakeSpan(grid.LeftWireOffset(next, SpanFirst(old)), grid.LeftWireOffset(next, SpanEnd(old))));
  } else {
    const std::int32_t last = before.LastColumn();
    const CellSpan old = before.Get(before.Count() - 1);
    spans->Push(MakeSpan(grid.RightWireOffset(last, SpanFirst(old)), grid.RightWireOffset(last, SpanEnd(old))));
  }
  grid.subGrid = grid.ExtractSelection(spans.get());
  grid.selection = std::move(spans);
}

}  // namespace

void TGrid::ReplaceSelection(const TGrid& replacement) {
  if (!selection) return;
  const std::int32_t first = selection->firstColumn;
  const std::int32_t spans = selection->Count();
  for (std::int32_t k = 0; k < spans; ++k)
    if (TVec* column = Column(first + k)) SpliceColumn(*column, selection->Get(k), replacement.Column(k));
  for (std::int32_t c = first + spans - 1; c >= first; --c) {
    const TVec* column = Column(c);
    if (column && column->Count() == 0) {
      DeleteColumn(c);
      --region.farEdge;
    }
  }
  region.endCell = region.firstCell + CellCount(replacement, 0);
  if (region.firstCell >= region.endCell || region.anchorEdge >= region.farEdge) region.anchorEdge = -1;
  layoutCanvas = nullptr;
}

void TGrid::InsertIdentityBefore() {
  if (!selection) return;
  const std::int32_t a = selection->firstColumn;
  auto identity = IdentityColumn(*this, a, a - 1, true);
  if (!identity) return;
  InsertColumn(a, std::move(identity));
  if (region.farEdge < region.anchorEdge) {
    ++region.anchorEdge;
  } else {
    // The old last column becomes the anchor of a leftwards region.
    const TRegion old = region;
    region.anchorEdge = old.farEdge + 1;
    region.farEdge = old.anchorEdge;
    if (selection->Count() > 0) {
      const CellSpan last = selection->Get(selection->Count() - 1);
      region.firstCell = SpanFirst(last);
      region.endCell = SpanEnd(last);
    }
  }
  layoutCanvas = nullptr;
  const TSelection before = *selection;
  if (before.Count() > 0)
    SelectBeside(*this, before, true);
  else
    RefreshSelection();
}

void TGrid::InsertIdentityAfter() {
  if (!selection) return;
  const std::int32_t a = selection->firstColumn + selection->Count();
  auto identity = IdentityColumn(*this, a, a - 1, false);
  if (!identity) return;
  InsertColumn(a, std::move(identity));
  if (region.farEdge < region.anchorEdge) {
    // The old first column becomes the anchor of a rightwards region.
    const TRegion old = region;
    region.anchorEdge = old.farEdge;
    region.farEdge = old.anchorEdge + 1;
    if (selection->Count() > 0) {
      const CellSpan firstSpan = selection->Get(0);
      region.firstCell = SpanFirst(firstSpan);
      region.endCell = SpanEnd(firstSpan);
    }
  } else {
    ++region.farEdge;
  }
  layoutCanvas = nullptr;
  const TSelection before = *selection;
  if (before.Count() > 0)
    SelectBeside(*this, before, false);
  else
    RefreshSelection();
}

void TGrid::DeleteSelectedColumns() {
  if (selection && subGrid)
    for (std::int32_t i = 0; i < subGrid->ColumnCount(); ++i) DeleteColumn(selection->firstColumn);
  region.anchorEdge = -1;
  layoutCanvas = nullptr;
  RefreshSelection();
}
