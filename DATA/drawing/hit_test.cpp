/*
 * Finds the cell under a pixel. When the column spans are ordered, HitTest looks up the one column
 * at x; otherwise it goes from left to right and the first hit wins. HitColumn walks the cells
 * downwards between the wire heights of the column's two edges.
 */
#include "drawing/term_layout.h"

#include "drawing/canvas.h"
#include "drawing/pixel_mapping.h"

namespace {

// The cell of column j whose box, cut at x, holds y.
bool HitColumn(const TTermLayout& layout, std::int32_t j, std::int32_t x, std::int32_t y, const TColumnSpan& span,
               std::int32_t top, std::int32_t H, TCellPoint& point) {
  if (x < span.x || x >= span.x + span.width) return false;
  const std::vector<std::int32_t> yl = WireYs(layout.Row(j), top, H);
  const std::vector<std::int32_t> yr = WireYs(layout.Row(j + 1), top, H);
  const std::int64_t w = span.width;
  const std::int64_t a = x - span.x, b = w - a;
  const TColumnView column = layout.Term().Column(j);
  std::int32_t iL = 0, iR = 0;
  for (std::int32_t i = 0; i < column.Count(); ++i) {
    const CellWord cell = column.Get(i);
    const TCellBox box = CellArea(cell, yl, iL, yr, iR, top, span.x, span.x + span.width);
    // Cell edges may slant, so top and bottom are interpolated at x. With w = 10, a = 3, yLT = 0
    // and yRT = 20, t is (7 * 0 + 3 * 20) / 10 = 6. An empty span was turned away above, so w is
    // not 0.
    const std::int64_t t = (b * box.yLT + a * box.yRT) / w;
    const std::int64_t u = (b * box.yLB + a * box.yRB) / w;
    if (t <= y && y < u) {
      point = {j, i};
      return true;
    }
    iL += LeftArity(cell);
    iR += RightArity(cell);
  }
  return false;
}

}  // namespace

bool TTermLayout::HitTest(TCanvas& canvas, std::int32_t x, std::int32_t y, const TRect& rect, TCellPoint& point) const {
  const std::vector<TColumnSpan>& spans = spanCache_.Spans(canvas, term_, rect);
  if (spanCache_.Ordered()) {
    const std::int32_t j = spanCache_.ColumnAt(x);
    return j >= 0 && HitColumn(*this, j, x, y, spans[static_cast<std::size_t>(j)], rect.top, rect.Height(), point);
  }
  // Overlapping spans: every column holding x is tried in turn.
  for (std::int32_t j = 0; j < term_.ColumnCount(); ++j)
    if (HitColumn(*this, j, x, y, spans[static_cast<std::size_t>(j)], rect.top, rect.Height(), point)) return true;
  return false;
}
