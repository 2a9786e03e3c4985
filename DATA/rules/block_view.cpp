#include "rules/block_view.h"

#include <algorithm>

#include "model/model_events.h"

namespace {

bool WithinColumn(CellSpan span, TColumnView column) {
  return SpanFirst(span) <= SpanEnd(span) && SpanEnd(span) <= column.Count();
}

}  // namespace

void TBlockView::Select(const TGrid& grid, const TSelection& spans) {
  TInlineVector<TColumnView, 8> columns;
  for (std::int32_t i = 0; i < spans.Count(); ++i) columns.Push(grid.Column(spans.firstColumn + i));
  Select(columns.Values(), spans.Values());
}

void TBlockView::Select(std::span<const TColumnView> columns, std::span<const CellSpan> spans) {
  Clear();
  // The padded cells go in first, all at once, so that the columns taken
  // from them stay where they are.
  std::size_t paddedCells = 0;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const CellSpan span = spans[i];
    if (!WithinColumn(span, columns[i]))
      paddedCells += static_cast<std::size_t>(std::max(SpanEnd(span) - SpanFirst(span), 0));
  }
  if (paddedCells) padded_.reserve(paddedCells);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const CellSpan span = spans[i];
    const TColumnView column = columns[i];
    const std::int32_t first = SpanFirst(span), end = SpanEnd(span);
    if (WithinColumn(span, column)) {
      columns_.Push(column.Cells().subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)));
      continue;
    }
    const std::size_t start = padded_.size();
    for (std::int32_t cell = first; cell < end; ++cell) padded_.push_back(column.Get(cell));
    columns_.Push(std::span<const CellWord>(padded_).subspan(start));
  }
}

void TBlockView::Clear() {
  columns_.Clear();
  padded_.clear();
}

// A missing column reads as empty, after reporting that it was asked for,
// as the grid's walk does.
TGrid::WireCell TBlockView::CellAtRightWire(std::int32_t column, std::int32_t position) const {
  if (!HasColumn(column)) ReportModelEvent(ModelEvent::kNullColumn);
  return ::CellAtRightWire(Column(column), position);
}
