#include "block_view.h"

#include <algorithm>

#include "model_events.h"

namespace {

constexpr std::size_t kIdentityColumnsBeside = 2;

bool WithinColumn(CellSpan span, TColumnView column) {
  return SpanFirst(span) <= SpanEnd(span) && SpanEnd(span) <= column.Count();
}

}  // namespace

void TBlockView::Select(const TGrid& grid, const TSelection& spans) {
  Clear();
  // The padded cells go in first, all at once, so that the columns taken
  // from them stay where they are.
  std::size_t paddedCells = 0;
  for (std::int32_t i = 0; i < spans.Count(); ++i) {
    const CellSpan span = spans.Get(i);
    if (!WithinColumn(span, grid.Column(spans.firstColumn + i)))
      paddedCells += static_cast<std::size_t>(std::max(SpanEnd(span) - SpanFirst(span), 0));
  }
  padded_.reserve(paddedCells);
  const auto columns = static_cast<std::size_t>(spans.Count());
  if (columns_.capacity() < columns) columns_.reserve(columns + kIdentityColumnsBeside);
  for (std::int32_t i = 0; i < spans.Count(); ++i) {
    const CellSpan span = spans.Get(i);
    const TColumnView column = grid.Column(spans.firstColumn + i);
    const std::int32_t first = SpanFirst(span), end = SpanEnd(span);
    if (WithinColumn(span, column)) {
      columns_.push_back(column.Cells().subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)));
      continue;
    }
    const std::size_t start = padded_.size();
    for (std::int32_t cell = first; cell < end; ++cell) padded_.push_back(column.Get(cell));
    columns_.push_back(std::span<const CellWord>(padded_).subspan(start));
  }
}

void TBlockView::Clear() {
  columns_.clear();
  padded_.clear();
}

// A missing column reads as empty, after reporting that it was asked for,
// as the grid's walk does.
TGrid::WireCell TBlockView::CellAtRightWire(std::int32_t column, std::int32_t position) const {
  if (!HasColumn(column)) ReportModelEvent(ModelEvent::kNullColumn);
  return ::CellAtRightWire(Column(column), position);
}
