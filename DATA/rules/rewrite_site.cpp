// The splice that puts a replacement into the selected cells, and the
// column operations that widen, and delete, the selected block.
#include "rewrite_site.h"

#include <algorithm>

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

}  // namespace

TRewriteSite::TRewriteSite(TGrid& grid, const TRegion& region) : grid_(grid), region_(region) { Retrace(); }

void TRewriteSite::Retrace() {
  block_.reset();
  selection_ = grid_.SelectionOf(region_);
  block_ = grid_.ExtractSelection(selection_.get());
}

// The selection after an identity column was inserted beside it: the cells
// selected before, and the new column's wires beside them. Tracing the
// moved region again is not enough: when the region changed direction, the
// walk from its new anchor may leave out cells without wires on the edge
// it starts from (a nu at the top of a column, an omega on its left).
void TRewriteSite::SelectBeside(const TSelection& before, bool inFront) {
  auto spans = std::make_unique<TSelection>(before);
  if (inFront) {
    const std::int32_t next = before.firstColumn + 1;  // the first old column, moved right
    const CellSpan old = before.Get(0);
    spans->Insert(0, MakeSpan(grid_.LeftWireOffset(next, SpanFirst(old)), grid_.LeftWireOffset(next, SpanEnd(old))));
  } else {
    const std::int32_t last = before.LastColumn();
    const CellSpan old = before.Get(before.Count() - 1);
    spans->Push(MakeSpan(grid_.RightWireOffset(last, SpanFirst(old)), grid_.RightWireOffset(last, SpanEnd(old))));
  }
  block_ = grid_.ExtractSelection(spans.get());
  selection_ = std::move(spans);
}

void TRewriteSite::Splice(const TGrid& replacement) {
  if (!selection_) return;
  const std::int32_t first = selection_->firstColumn;
  const std::int32_t spans = selection_->Count();
  for (std::int32_t k = 0; k < spans; ++k)
    if (TVec* column = grid_.Column(first + k)) SpliceColumn(*column, selection_->Get(k), replacement.Column(k));
  for (std::int32_t c = first + spans - 1; c >= first; --c) {
    const TVec* column = grid_.Column(c);
    if (column && column->Count() == 0) {
      grid_.DeleteColumn(c);
      --region_.farEdge;
    }
  }
  region_.endCell = region_.firstCell + CellCount(replacement, 0);
  if (region_.firstCell >= region_.endCell || region_.anchorEdge >= region_.farEdge) region_.anchorEdge = -1;
  grid_.layoutCanvas = nullptr;
}

void TRewriteSite::InsertIdentityBefore() {
  if (!selection_) return;
  const std::int32_t a = selection_->firstColumn;
  auto identity = IdentityColumn(grid_, a, a - 1, true);
  if (!identity) return;
  grid_.InsertColumn(a, std::move(identity));
  if (region_.farEdge < region_.anchorEdge) {
    ++region_.anchorEdge;
  } else {
    // The old last column becomes the anchor of a leftwards region.
    const TRegion old = region_;
    region_.anchorEdge = old.farEdge + 1;
    region_.farEdge = old.anchorEdge;
    if (selection_->Count() > 0) {
      const CellSpan last = selection_->Get(selection_->Count() - 1);
      region_.firstCell = SpanFirst(last);
      region_.endCell = SpanEnd(last);
    }
  }
  grid_.layoutCanvas = nullptr;
  const TSelection before = *selection_;
  if (before.Count() > 0)
    SelectBeside(before, true);
  else
    Retrace();
}

void TRewriteSite::InsertIdentityAfter() {
  if (!selection_) return;
  const std::int32_t a = selection_->firstColumn + selection_->Count();
  auto identity = IdentityColumn(grid_, a, a - 1, false);
  if (!identity) return;
  grid_.InsertColumn(a, std::move(identity));
  if (region_.farEdge < region_.anchorEdge) {
    // The old first column becomes the anchor of a rightwards region.
    const TRegion old = region_;
    region_.anchorEdge = old.farEdge;
    region_.farEdge = old.anchorEdge + 1;
    if (selection_->Count() > 0) {
      const CellSpan firstSpan = selection_->Get(0);
      region_.firstCell = SpanFirst(firstSpan);
      region_.endCell = SpanEnd(firstSpan);
    }
  } else {
    ++region_.farEdge;
  }
  grid_.layoutCanvas = nullptr;
  const TSelection before = *selection_;
  if (before.Count() > 0)
    SelectBeside(before, false);
  else
    Retrace();
}

void TRewriteSite::DeleteSelectedColumns() {
  if (HasBlock())
    for (std::int32_t i = 0; i < block_->ColumnCount(); ++i) grid_.DeleteColumn(selection_->firstColumn);
  region_.anchorEdge = -1;
  grid_.layoutCanvas = nullptr;
  Retrace();
}
