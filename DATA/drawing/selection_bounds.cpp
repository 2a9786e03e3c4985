/*
 * Walks the selected columns of a layout and joins the areas of their selected cells into one
 * rectangle. Areas come from CellArea over rows in WireYs' default mapping, as in Draw's default,
 * so the result encloses the shading drawn there.
 */
#include "drawing/selection_bounds.h"

#include <algorithm>

#include "drawing/pixel_mapping.h"
#include "drawing/term_layout.h"

std::optional<TRect> SelectionBounds(TCanvas& canvas, const TTermLayout& layout, const TRect& rect,
                                     const TSelection& selection) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return std::nullopt;
  const TGrid& grid = layout.Term();
  const std::vector<TColumnSpan> spans = ColumnSpans(canvas, grid, rect);
  std::optional<TRect> bounds;
  for (std::int32_t j = std::max(0, selection.firstColumn); j <= selection.LastColumn() && j < grid.ColumnCount(); ++j) {
    const CellSpan span = selection.SpanOf(j);
    const TColumnView column = grid.Column(j);
    const std::vector<std::int32_t> yl = WireYs(layout.Row(j), rect.top, rect.Height());
    const std::vector<std::int32_t> yr = WireYs(layout.Row(j + 1), rect.top, rect.Height());
    const TColumnSpan& x = spans[static_cast<std::size_t>(j)];
    std::int32_t iL = 0, iR = 0;
    // Cells above the span are walked too, since their arities give the wire indices at which the
    // selected ones start.
    for (std::int32_t i = 0; i < column.Count() && i < SpanEnd(span); ++i) {
      const CellWord cell = column.Get(i);
      if (i >= SpanFirst(span)) {
        const TCellBox box = CellArea(cell, yl, iL, yr, iR, rect.top, x.x, x.x + x.width);
        // A cell's two sides can differ in height, so the rectangle takes the higher top and the
        // lower bottom.
        const TRect cellRect{box.x0, std::min(box.yLT, box.yRT), box.x1, std::max(box.yLB, box.yRB)};
        if (!bounds)
          bounds = cellRect;
        else
          bounds = TRect{std::min(bounds->left, cellRect.left), std::min(bounds->top, cellRect.top),
                         std::max(bounds->right, cellRect.right), std::max(bounds->bottom, cellRect.bottom)};
      }
      iL += LeftArity(cell);
      iR += RightArity(cell);
    }
  }
  return bounds;
}
