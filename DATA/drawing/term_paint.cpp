/*
 * Paints a laid out term column by column: DrawRange walks the positions, PaintColumn shades and
 * draws one column's cells, and DrawSpacing, when asked for, writes the gap fractions afterwards.
 * TTermLayout::Draw goes through DrawShaded with a selection only, while DrawShadedColumns paints
 * part of a term with the same spans. Pen, brush and font are canvas state shared by these steps,
 * so each sets the colours it needs before drawing.
 */
#include "drawing/term_layout.h"

#include <algorithm>
#include <string>

#include "drawing/canvas.h"
#include "drawing/cell_shading.h"
#include "drawing/glyphs.h"
#include "drawing/pixel_mapping.h"
#include "drawing/spacing_labels.h"

namespace {

// The cells first to end - 1 of a column; end <= first is none.
struct TCellRun {
  std::int32_t first = -1;
  std::int32_t end = -1;
  bool Holds(std::int32_t i) const { return first <= i && i < end; }
};

TCellRun RunOf(const TSelection* cells, std::int32_t j) {
  // No selection, or a column outside it, gives an empty run, so SpanOf is asked only for columns
  // the selection holds.
  if (!cells || j < cells->firstColumn || j >= cells->firstColumn + cells->Count()) return {};
  const CellSpan span = cells->SpanOf(j);
  return {SpanFirst(span), SpanEnd(span)};
}

void ShadeCell(TCanvas& canvas, const TCellBox& box, TColor background, TColor outlineColour) {
  canvas.SetBrushColor(background);
  canvas.SetPenColor(outlineColour);
  const TPoint outline[] = {{box.x0, box.yLT}, {box.x1, box.yRT}, {box.x1, box.yRB}, {box.x0, box.yLB}};
  canvas.Polygon(outline);
}

void PaintColumn(TCanvas& canvas, const TTermLayout& layout, std::int32_t j, const TColumnSpan& span,
                 std::int32_t top, std::int32_t H, TWireMapping mapping, TCellRun selected, TCellRun changed,
                 const TTermColours& colours) {
  // Column j's right rows come from the same slice as column j + 1's left rows, so wires meet at
  // the shared edge.
  const std::vector<std::int32_t> yl = WireYs(layout.Row(j), top, H, mapping);
  const std::vector<std::int32_t> yr = WireYs(layout.Row(j + 1), top, H, mapping);
  const TColumnView column = layout.Term().Column(j);
  std::int32_t iL = 0, iR = 0;
  for (std::int32_t i = 0; i < column.Count(); ++i) {
    const CellWord cell = column.Get(i);
    const TCellBox box = CellBox(cell, yl, iL, yr, iR, top, span.x, span.x + span.width);
    TColor colour = colours.glyph;
    // A cell both selected and changed is shown as selected. The shade goes down before the glyph,
    // which it would otherwise cover.
    if (selected.Holds(i)) {
      ShadeCell(canvas, CellArea(cell, yl, iL, yr, iR, top, span.x, span.x + span.width), colours.selectedBackground,
                colours.selectedOutline);
      colour = colours.selectedGlyph;
    } else if (changed.Holds(i)) {
      ShadeCell(canvas, CellArea(cell, yl, iL, yr, iR, top, span.x, span.x + span.width), colours.changedBackground,
                colours.changedOutline);
      colour = colours.changedGlyph;
    }
    // ShadeCell leaves its own colours in pen and brush, so both are set again for each cell.
    canvas.SetPenColor(colour);
    canvas.SetBrushColor(colour);
    DrawCell(canvas, cell, box, TWireArray(yl, iL, top), TWireArray(yr, iR, top));
    iL += LeftArity(cell);
    iR += RightArity(cell);
  }
}

// The gap list of slice j, each fraction written halfway down its gap.
void DrawSpacing(TCanvas& canvas, const TTermLayout& layout, std::int32_t j, std::int32_t x, std::int32_t top,
                 std::int32_t H, TWireMapping mapping, const TTermColours& colours) {
  const TVec* slice = layout.Row(j);
  if (!slice) return;
  const std::vector<std::int32_t> ys = WireYs(slice, top, H, mapping);
  // The brush is put back at the end; font and font colour stay changed.
  const TColor brush = canvas.BrushColor();
  canvas.SetBrushColor(colours.background);
  canvas.SetFontColor(colours.glyph);
  canvas.SetFont(kSpacingFont, kSpacingSize);
  for (std::int32_t i = 0; i < slice->Count(); ++i) {
    // Rows hold where gaps end, so gap 0 starts at top and gap i at row i - 1.
    const std::int32_t y0 = i == 0 ? top : ys[static_cast<std::size_t>(i) - 1];
    const std::int32_t y1 = ys[static_cast<std::size_t>(i)];
    const std::string text = SpacingLabel(slice->Get(i));
    const std::int32_t y = (y0 + y1) / 2;
    canvas.BoxedText({x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text)}, x, y, text);
  }
  canvas.SetBrushColor(brush);
}

void DrawRange(TCanvas& canvas, const TTermLayout& layout, const std::vector<TColumnSpan>& spans,
               const TRect& rect, const TCellShading& shading, bool showSpacing, TWireMapping mapping, std::int32_t firstColumn,
               std::int32_t endColumn) {
  const std::int32_t H = rect.Height();
  // The position after the last column has a slice but no cells, so j may equal ColumnCount() for
  // the spacing alone.
  for (std::int32_t j = std::max(firstColumn, 0); j <= layout.Term().ColumnCount() && j < endColumn; ++j) {
    const TColumnSpan& span = spans[static_cast<std::size_t>(j)];
    if (j < layout.Term().ColumnCount())
      PaintColumn(canvas, layout, j, span, rect.top, H, mapping, RunOf(shading.selection, j), RunOf(shading.changed, j),
                  shading.colours);
    if (showSpacing) DrawSpacing(canvas, layout, j, span.x, rect.top, H, mapping, shading.colours);
  }
}

}  // namespace

void DrawShaded(TCanvas& canvas, const TTermLayout& layout, const TRect& rect, const TCellShading& shading,
                bool showSpacing, TWireMapping mapping) {
  // An empty rectangle is what callers get for a term too big to show.
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  DrawRange(canvas, layout, layout.Spans(canvas, rect), rect, shading, showSpacing, mapping, 0,
            layout.Term().ColumnCount() + 1);
}

// The spans are those of the whole rectangle, so the columns land where DrawShaded puts them with
// the same mapping. Capping the end at ColumnCount() leaves out the position after the last
// column.
void DrawShadedColumns(TCanvas& canvas, const TTermLayout& layout, const TRect& rect, const TCellShading& shading,
                       std::int32_t first, std::int32_t end) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  DrawRange(canvas, layout, layout.Spans(canvas, rect), rect, shading, false, TWireMapping::kWholeUnitsPerPixel, first,
            std::min(end, layout.Term().ColumnCount()));
}

void TTermLayout::Draw(TCanvas& canvas, const TRect& rect, const TSelection* selection, bool showSpacing,
                       TWireMapping mapping) const {
  DrawShaded(canvas, *this, rect, {selection, nullptr}, showSpacing, mapping);
}

// The reference is to the layout's cache, and DrawRange reads it through its whole loop; asking
// for another rectangle or canvas meanwhile would overwrite it.
const std::vector<TColumnSpan>& TTermLayout::Spans(TCanvas& canvas, const TRect& rect) const {
  return spanCache_.Spans(canvas, term_, rect);
}
