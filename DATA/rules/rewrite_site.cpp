// The splice that puts a replacement into the selected cells, and the
// column operations that widen, and delete, the selected block.
#include "rules/rewrite_site.h"

#include <algorithm>
#include <cassert>

#include "rules/rewrite_helpers.h"
#include "rules/rule_applicability.h"

TRewriteSite::TRewriteSite(const TGrid& source, TGrid& result, const TRegion& region)
    : source_(source), result_(result), region_(region) {
  assert(&source != &result);
  Trace();
}

TRewriteSite::TRewriteSite(const TGrid& source, TGrid& result, const TSelectedRegion& selected)
    : source_(source), result_(result), region_(selected.region) {
  assert(&source != &result);
  if (!selected.traced) return;
  selection_.firstColumn = selected.traced->firstColumn;
  for (std::int32_t k = 0; k < selected.traced->Count(); ++k) selection_.Push(selected.traced->Get(k));
  traced_ = true;
  TakeBlock();
}

TRewriteSite::TRewriteSite(TGrid& grid, const TRegion& region)
    : held_(std::in_place, grid), source_(*held_), result_(grid), region_(region) {
  Trace();
}

// The block starts as the selected columns of the source.
void TRewriteSite::Trace() {
  traced_ = source_.TraceSelection(region_, selection_);
  if (traced_) TakeBlock();
}

void TRewriteSite::TakeBlock() {
  blockFirst_ = selection_.firstColumn;
  blockEnd_ = blockFirst_ + selection_.Count();
  for (std::int32_t c = blockFirst_; c < blockEnd_; ++c) block_.Push({source_.Column(c).Cells()});
  blockStale_ = true;
}

std::int32_t TRewriteSite::ColumnCount() const {
  return source_.ColumnCount() - (blockEnd_ - blockFirst_) + static_cast<std::int32_t>(block_.Size());
}

TColumnView TRewriteSite::BlockColumn(const TBlockColumn& column) const {
  if (column.ownStart < 0) return TColumnView(column.sourceCells);
  return TColumnView(ownCells_.Values().subspan(static_cast<std::size_t>(column.ownStart),
                                                static_cast<std::size_t>(column.ownCount)));
}

TColumnView TRewriteSite::Column(std::int32_t i) const {
  const auto blockColumns = static_cast<std::int32_t>(block_.Size());
  if (i < blockFirst_) return source_.Column(i);
  if (i < blockFirst_ + blockColumns) return BlockColumn(block_[static_cast<std::size_t>(i - blockFirst_)]);
  return source_.Column(i - blockColumns + (blockEnd_ - blockFirst_));
}

const TBlockView& TRewriteSite::Block() const {
  if (!traced_) {
    blockView_.Clear();
    blockStale_ = false;
  } else if (blockStale_) {
    TColumnViews columns;
    for (std::size_t k = 0; k < block_.Size(); ++k) columns.Push(BlockColumn(block_[k]));
    blockView_.Select(columns.Values(), selection_.Values());
    blockStale_ = false;
  }
  return blockView_;
}

// An identity column stands for the wires of one side of a column. Beside
// an empty selection at the outer edge of the term only the other
// neighbour has wires to copy; beside nothing at all there is no column.
// The column goes into the block at leftOf, which is one of its ends.
bool TRewriteSite::InsertIdentityColumn(std::int32_t leftOf, std::int32_t rightOf, bool preferLeftSide) {
  const auto has = [this](std::int32_t i) { return i >= 0 && i < ColumnCount(); };
  const bool useLeftSide = has(leftOf) && (preferLeftSide || !has(rightOf));
  if (!useLeftSide && !has(rightOf)) return false;
  // A column of the site's own is read from a copy: writing may move them.
  TColumnView from = Column(useLeftSide ? leftOf : rightOf);
  TInlineVector<CellWord, 32> copied;
  if (ownCells_.Holds(from.Cells())) {
    copied.Assign(from.Cells());
    from = TColumnView(copied.Values());
  }
  const auto start = static_cast<std::int32_t>(ownCells_.Size());
  const auto write = [this](CellWord cell, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) ownCells_.Push(cell);
  };
  for (const CellWord cell : from.Cells()) {
    if (useLeftSide)
      ForEachLeftIdentityRun(cell, write);
    else
      ForEachRightIdentityRun(cell, write);
  }
  const TBlockColumn identity{{}, start, static_cast<std::int32_t>(ownCells_.Size()) - start};
  block_.Insert(static_cast<std::size_t>(leftOf - blockFirst_), identity);
  return true;
}

// The selection after an identity column was inserted beside it: the cells
// selected before, and the new column's wires beside them. Tracing the
// moved region again is not enough: when the region changed direction, the
// walk from its new anchor may leave out cells without wires on the edge
// it starts from (a nu at the top of a column, an omega on its left).
void TRewriteSite::SelectBeside(bool inFront) {
  TInlineSelection& spans = selection_;
  if (inFront) {
    const TColumnView next = Column(spans.firstColumn + 1);  // the first old column, moved right
    const CellSpan old = spans.Get(0);
    spans.Insert(0, MakeSpan(LeftWireOffset(next, SpanFirst(old)), LeftWireOffset(next, SpanEnd(old))));
  } else {
    const TColumnView last = Column(spans.LastColumn());
    const CellSpan old = spans.Get(spans.Count() - 1);
    spans.Push(MakeSpan(RightWireOffset(last, SpanFirst(old)), RightWireOffset(last, SpanEnd(old))));
  }
}

// Beside an empty selection the region now takes in the new column alone,
// as tracing it gives.
void TRewriteSite::InsertIdentityBefore() {
  if (!traced_ || written_) return;
  const std::int32_t a = selection_.firstColumn;
  if (!InsertIdentityColumn(a, a - 1, true)) return;
  const bool wasEmpty = selection_.Count() == 0;
  if (region_.farEdge < region_.anchorEdge) {
    ++region_.anchorEdge;
  } else {
    // The old last column becomes the anchor of a leftwards region.
    const TRegion old = region_;
    region_.anchorEdge = old.farEdge + 1;
    region_.farEdge = old.anchorEdge;
    if (!wasEmpty) {
      const CellSpan last = selection_.Get(selection_.Count() - 1);
      region_.firstCell = SpanFirst(last);
      region_.endCell = SpanEnd(last);
    }
  }
  if (wasEmpty)
    selection_.Push(MakeSpan(region_.firstCell, region_.endCell));
  else
    SelectBeside(true);
  blockStale_ = true;
}

void TRewriteSite::InsertIdentityAfter() {
  if (!traced_ || written_) return;
  const std::int32_t a = selection_.firstColumn + selection_.Count();
  if (!InsertIdentityColumn(a, a - 1, false)) return;
  const bool wasEmpty = selection_.Count() == 0;
  if (region_.farEdge < region_.anchorEdge) {
    // The old first column becomes the anchor of a rightwards region.
    const TRegion old = region_;
    region_.anchorEdge = old.farEdge;
    region_.farEdge = old.anchorEdge + 1;
    if (!wasEmpty) {
      const CellSpan firstSpan = selection_.Get(0);
      region_.firstCell = SpanFirst(firstSpan);
      region_.endCell = SpanEnd(firstSpan);
    }
  } else {
    ++region_.farEdge;
  }
  if (wasEmpty)
    selection_.Push(MakeSpan(region_.firstCell, region_.endCell));
  else
    SelectBeside(false);
  blockStale_ = true;
}

// A span may reach past the column's end; only cells that are there are
// removed. A span without a replacement column loses its cells.
void TRewriteSite::Splice(const TReplacement& replacement) {
  if (written_) return;
  if (!traced_) return Finish();
  Write(&replacement);
  region_.endCell = region_.firstCell + replacement.columns.Column(0).Count();
  if (region_.firstCell >= region_.endCell || region_.anchorEdge >= region_.farEdge) region_.anchorEdge = -1;
}

void TRewriteSite::DeleteSelectedColumns() {
  if (written_) return;
  block_.Clear();
  region_.anchorEdge = -1;
  Finish();
  traced_ = false;
}

void TRewriteSite::Finish() {
  if (!written_) Write(nullptr);
}

void TRewriteSite::Write(const TReplacement* replacement) {
  written_ = true;
  blockStale_ = true;
  result_.TakeLeadingColumns(source_, blockFirst_);
  rewrittenCells_.Clear();
  rewrittenCells_.firstColumn = blockFirst_;
  for (std::size_t k = 0; k < block_.Size(); ++k) {
    const std::span<const CellWord> cells = BlockColumn(block_[k]).Cells();
    std::span<const CellWord> head = cells, put, tail;
    const CellSpan span = selection_.Get(static_cast<std::int32_t>(k));
    if (replacement) {
      const auto count = static_cast<std::int32_t>(cells.size());
      const std::int32_t first = std::clamp(SpanFirst(span), 0, count);
      const std::int32_t last = std::clamp(SpanEnd(span), first, count);
      head = cells.first(static_cast<std::size_t>(first));
      put = replacement->columns.Column(static_cast<std::int32_t>(k)).Values();
      tail = cells.subspan(static_cast<std::size_t>(last));
    }
    const std::size_t size = head.size() + put.size() + tail.size();
    // A column the splice leaves empty is dropped.
    if (size == 0 && replacement) {
      --region_.farEdge;
      continue;
    }
    rewrittenCells_.Push(replacement ? MakeSpan(static_cast<std::uint32_t>(head.size()),
                                                static_cast<std::uint32_t>(head.size() + put.size()))
                                     : span);
    const std::span<CellWord> out = result_.AppendColumnCells(static_cast<std::int32_t>(size));
    std::copy(tail.begin(), tail.end(),
              std::copy(put.begin(), put.end(), std::copy(head.begin(), head.end(), out.begin())));
  }
  result_.AppendColumnsFrom(source_, blockEnd_);
  // Deleting columns may leave empty ones at the end, which the term's
  // text would not keep.
  result_.DropEmptyColumnsAtEnd();
}

// A walk along the wires passes over cells without wires on the side it
// crosses, so the region anchored at one end of the rewritten cells may cut
// through a cell, or take in none, where the one anchored at the other end
// takes them all in.
TRegion TRewriteSite::SelectingRegion() const {
  const auto empty = [](CellSpan span) { return SpanFirst(span) == SpanEnd(span); };
  // Where no cell was rewritten there is nothing to select.
  if (!traced_ || !written_ || region_.IsNone() || std::ranges::all_of(rewrittenCells_.Values(), empty) ||
      SelectsCellsOfResult(region_))
    return region_;
  TRegion none = region_;
  none.anchorEdge = -1;
  const std::int32_t count = rewrittenCells_.Count();
  const std::int32_t first = rewrittenCells_.firstColumn, end = first + count;
  const CellSpan anchor = rewrittenCells_.Get(region_.Rightwards() ? count - 1 : 0);
  const TRegion other = region_.Rightwards() ? TRegion{end, first, SpanFirst(anchor), SpanEnd(anchor)}
                                             : TRegion{first, end, SpanFirst(anchor), SpanEnd(anchor)};
  TInlineSelection traced;
  return SelectsCellsOfResult(other, &traced) && Covers(traced, rewrittenCells_) ? other : none;
}

// As the rule menu asks of a region. Where the write dropped empty columns
// at the end, a region may reach past the result's last column; it is not
// walked, as a walk there would sound the beep.
bool TRewriteSite::SelectsCellsOfResult(const TRegion& region, TInlineSelection* traced) const {
  if (std::max(region.anchorEdge, region.farEdge) > result_.ColumnCount()) return false;
  TInlineSelection spans;
  TInlineSelection& selection = traced ? *traced : spans;
  return result_.TraceSelection(region, selection) && SelectionHoldsCells(result_, region, selection);
}

bool TRewriteSite::Covers(const TInlineSelection& outer, const TInlineSelection& inner) {
  if (outer.firstColumn != inner.firstColumn || outer.Count() != inner.Count()) return false;
  for (std::int32_t k = 0; k < inner.Count(); ++k) {
    const CellSpan a = outer.Get(k), b = inner.Get(k);
    if (SpanFirst(a) > SpanFirst(b) || SpanEnd(a) < SpanEnd(b)) return false;
  }
  return true;
}
