/*
 * Paints a grid column by column into a rectangle, shading the selected cells and, on request,
 * writing the gap list of each slice. Draw and DrawColumns take the column spans from the cache
 * and pass them to DrawRange, which finds the selected cells of each column before painting it.
 * Columns lie between slices, so n columns have n + 1 slices, and Draw takes one step past the
 * last column to label the final one.
 */
#include <algorithm>
#include <string>

#include "canvas.h"
#include "glyphs.h"
#include "grid.h"
#include "pixel_mapping.h"
#include "spacing_labels.h"

namespace {

constexpr TColor kSelectedBackground{200, 230, 230};
constexpr TColor kSelectedGlyph{120, 80, 80};

void PaintColumn(TCanvas& canvas, const TGrid& grid, std::int32_t j, const TColumnSpan& span, std::int32_t top,
                 std::int32_t H, TWireMapping mapping, std::int32_t first, std::int32_t end) {
  const std::vector<std::int32_t> yl = WireYs(grid.LayoutRow(j), top, H, mapping);
  // Column j's right slice is column j + 1's left one, computed with the same top, height and
  // mapping, so wires meet at the shared edge.
  const std::vector<std::int32_t> yr = WireYs(grid.LayoutRow(j + 1), top, H, mapping);
  const TColumnView column = grid.Column(j);
  // Count the wires already used on each side. A cell's ports start where those of the cells
  // before it end, so the cells must be visited in order, with none skipped.
  std::int32_t iL = 0, iR = 0;
  for (std::int32_t i = 0; i < column.Count(); ++i) {
    const CellWord cell = column.Get(i);
    const TCellBox box = CellBox(cell, yl, iL, yr, iR, top, span.x, span.x + span.width);
    TColor colour = kBlack;
    // A column without a selection passes -1 for both bounds, which no index satisfies.
    if (first <= i && i < end) {
      canvas.SetBrushColor(kSelectedBackground);
      canvas.SetPenColor(kWhite);
      const TPoint outline[] = {{box.x0, box.yLT}, {box.x1, box.yRT}, {box.x1, box.yRB}, {box.x0, box.yLB}};
      canvas.Polygon(outline);
      colour = kSelectedGlyph;
    }
    // Must follow the shading, which leaves a white pen and a pale brush behind.
    canvas.SetPenColor(colour);
    canvas.SetBrushColor(colour);
    DrawCell(canvas, cell, box, TWireArray(yl, iL, top), TWireArray(yr, iR, top));
    iL += LeftArity(cell);
    iR += RightArity(cell);
  }
}

// The gap list of slice j, each fraction written halfway down its gap.
void DrawSpacing(TCanvas& canvas, const TGrid& grid, std::int32_t j, std::int32_t x, std::int32_t top,
                 std::int32_t H, TWireMapping mapping) {
  const TVec* slice = grid.LayoutRow(j);
  if (!slice) return;
  const std::vector<std::int32_t> ys = WireYs(slice, top, H, mapping);
  // The brush is put back at the end, but the font stays changed.
  const TColor brush = canvas.BrushColor();
  canvas.SetBrushColor(kWhite);
  canvas.SetFont(kSpacingFont, kSpacingSize);
  for (std::int32_t i = 0; i < slice->Count(); ++i) {
    // The first gap starts at the top of the picture, later ones at the wire before. With top 0
    // and wires at 20 and 60, the labels start at 10 and 40.
    const std::int32_t y0 = i == 0 ? top : ys[static_cast<std::size_t>(i) - 1];
    const std::int32_t y1 = ys[static_cast<std::size_t>(i)];
    const std::string text = SpacingLabel(slice->Get(i));
    const std::int32_t y = (y0 + y1) / 2;
    canvas.BoxedText({x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text)}, x, y, text);
  }
  canvas.SetBrushColor(brush);
}

}  // namespace

namespace {

void DrawRange(TCanvas& canvas, const TGrid& grid, const std::vector<TColumnSpan>& spans, const TRect& rect,
               const TSelection* selection, bool showSpacing, TWireMapping mapping, std::int32_t firstColumn,
               std::int32_t endColumn) {
  const std::int32_t H = rect.Height();
  for (std::int32_t j = std::max(firstColumn, 0); j <= grid.ColumnCount() && j < endColumn; ++j) {
    std::int32_t first = -1, end = -1;
    if (selection && selection->firstColumn <= j && j < selection->firstColumn + selection->Count()) {
      const CellSpan span = selection->SpanOf(j);
      first = SpanFirst(span);
      end = SpanEnd(span);
    }
    // Also read for the final slice, so spans needs one entry more than there are columns.
    const TColumnSpan& span = spans[static_cast<std::size_t>(j)];
    if (j < grid.ColumnCount()) PaintColumn(canvas, grid, j, span, rect.top, H, mapping, first, end);
    // Comes after the column's cells, because the opaque labels start at its left edge and would
    // otherwise be painted over.
    if (showSpacing) DrawSpacing(canvas, grid, j, span.x, rect.top, H, mapping);
  }
}

}  // namespace

void TGrid::Draw(TCanvas& canvas, const TRect& rect, const TSelection* selection, bool showSpacing,
                 TWireMapping mapping) const {
  // An empty rectangle is what callers get for a term too big to show.
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  DrawRange(canvas, *this, Spans(canvas, rect), rect, selection, showSpacing, mapping, 0, ColumnCount() + 1);
}

void TGrid::DrawColumns(TCanvas& canvas, const TRect& rect, const TSelection* selection, std::int32_t first,
                        std::int32_t end) const {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  // The spans are those of the whole rectangle, so the columns keep their places in the full
  // picture. Capping end at the column count leaves out the final slice, and DrawRange raises a
  // negative first to 0.
  DrawRange(canvas, *this, Spans(canvas, rect), rect, selection, false, TWireMapping::kWholeUnitsPerPixel, first,
            std::min(end, ColumnCount()));
}

const std::vector<TColumnSpan>& TGrid::Spans(TCanvas& canvas, const TRect& rect) const {
  return spanCache_.Spans(canvas, *this, rect);
}
