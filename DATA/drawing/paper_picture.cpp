#include "drawing/paper_picture.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "drawing/layout.h"
#include "drawing/paper_canvas.h"
#include "drawing/pixel_mapping.h"
#include "model/fraction.h"

namespace {

// The share of its height a compacted picture keeps at most.
constexpr double kWorthCompacting = 0.75;

// The layout's exact size: one pixel of the paper canvas per 1/kLayoutScale unit.
TRect LayoutRect(TCanvas& canvas, const TTermLayout& layout) {
  const TGrid& term = layout.Term();
  std::int64_t width = 0, height = 0;
  for (std::int32_t j = 0; j < term.ColumnCount(); ++j) width += ColumnWidth(canvas, term.Column(j), kLayoutScale);
  if (const TVec* slice = layout.Row(0))
    for (std::int32_t i = 0; i < slice->Count(); ++i) height += FractionScaled(slice->Get(i), kLayoutScale);
  const std::int64_t limit = INT32_MAX / 2;
  return {0, 0, static_cast<std::int32_t>(std::min(width, limit)), static_cast<std::int32_t>(std::min(height, limit))};
}

// Lines at 45 degrees across the convex outline, spacing apart. They lie on
// one lattice of the canvas (x + y a multiple of the step), so the
// hatching of neighbouring cells lines up.
void Hatch(TCanvas& canvas, std::span<const TPoint> outline, std::int32_t spacing) {
  const auto u = [](TPoint p) { return std::int64_t{p.x} + p.y; };
  std::int64_t lo = INT64_MAX, hi = INT64_MIN;
  for (const TPoint& p : outline) {
    lo = std::min(lo, u(p));
    hi = std::max(hi, u(p));
  }
  const std::int64_t step = std::max<std::int64_t>(2, std::int64_t{spacing} * 1414 / 1000);
  for (std::int64_t line = (lo / step + 1) * step; line < hi; line += step) {
    // The line x + y = line enters and leaves the outline where it crosses
    // two of its edges.
    std::int32_t top = INT32_MAX, bottom = INT32_MIN;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const TPoint a = outline[i], b = outline[(i + 1) % outline.size()];
      if (u(a) == u(b) || (u(a) - line) * (u(b) - line) > 0) continue;
      const double t = static_cast<double>(line - u(a)) / static_cast<double>(u(b) - u(a));
      const auto y = static_cast<std::int32_t>(std::lround(a.y + (b.y - a.y) * t));
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    if (top >= bottom) continue;
    canvas.MoveTo(static_cast<std::int32_t>(line - top), top);
    canvas.LineTo(static_cast<std::int32_t>(line - bottom), bottom);
  }
}

// The mark under every selected cell, drawn before any glyph so that no
// mark covers a wire of the column before it.
void Shade(TCanvas& canvas, const TTermLayout& layout, const TSelection& selection, const TRect& rect,
           const TPaperStyle& style) {
  if (style.shading == TShade::kNone) return;
  const TGrid& grid = layout.Term();
  const std::vector<TColumnSpan> spans = ColumnSpans(canvas, grid, rect);
  const bool hatch = style.shading == TShade::kHatch;
  canvas.SetPenColor(hatch ? style.hatch : style.shade);
  canvas.SetBrushColor(style.shade);
  for (std::int32_t j = std::max(0, selection.firstColumn);
       j < std::min(grid.ColumnCount(), selection.firstColumn + selection.Count()); ++j) {
    const std::vector<std::int32_t> yl = WireYs(layout.Row(j), rect.top, rect.Height(), TWireMapping::kExact);
    const std::vector<std::int32_t> yr = WireYs(layout.Row(j + 1), rect.top, rect.Height(), TWireMapping::kExact);
    const TColumnView column = grid.Column(j);
    const CellSpan span = selection.SpanOf(j);
    std::int32_t iL = 0, iR = 0;
    for (std::int32_t i = 0; i < column.Count(); ++i) {
      const CellWord cell = column.Get(i);
      if (SpanFirst(span) <= i && i < SpanEnd(span)) {
        const TColumnSpan& x = spans[static_cast<std::size_t>(j)];
        const TCellBox box = CellArea(cell, yl, iL, yr, iR, rect.top, x.x, x.x + x.width);
        const TPoint outline[] = {{box.x0, box.yLT}, {box.x1, box.yRT}, {box.x1, box.yRB}, {box.x0, box.yLB}};
        if (hatch)
          Hatch(canvas, outline, style.hatchSpacing);
        else
          canvas.Polygon(outline);
      }
      iL += LeftArity(cell);
      iR += RightArity(cell);
    }
  }
}

TTermLayout PictureLayout(TCanvas& canvas, const TGrid& term, bool compact) {
  TTermLayout loose(term, canvas);
  if (!compact) return loose;
  TTermLayout compacted = loose;
  compacted.Compact(canvas);
  // Compacting slants cells; a picture it barely shortens keeps its
  // straight lines.
  if (LayoutRect(canvas, compacted).Height() > LayoutRect(canvas, loose).Height() * kWorthCompacting) return loose;
  return compacted;
}

}  // namespace

TPaperPicture::TPaperPicture(TPaperCanvas& canvas, const TGrid& term, const TSelection* shaded, bool compact)
    : canvas_(canvas), layout_(PictureLayout(canvas, term, compact)), shaded_(shaded) {
  rect_ = LayoutRect(canvas, layout_);
  canvas_.SetTarget(nullptr);
  canvas_.TakeInk();
  // The shade stays inside the term's cells: the picture is cropped to the
  // term alone, so a shaded term lies where an unshaded one would.
  PaintTerm();
  const TRect ink = canvas_.TakeInk();
  const std::int32_t margin = canvas.PaperStyle()->margin;
  if (ink.right >= ink.left)
    bounds_ = {ink.left - margin, ink.top - margin, ink.right + margin, ink.bottom + margin};
}

void TPaperPicture::PaintTerm() const {
  if (rect_.Width() <= 0 || rect_.Height() <= 0) return;
  layout_.Draw(canvas_, rect_, nullptr, false, TWireMapping::kExact);
}

void TPaperPicture::Paint() const {
  if (rect_.Width() <= 0 || rect_.Height() <= 0) return;
  if (shaded_) Shade(canvas_, layout_, *shaded_, rect_, *canvas_.PaperStyle());
  PaintTerm();
}

std::int32_t TPaperPicture::Axis() const { return rect_.top + rect_.Height() / 2 - bounds_.top; }

void TPaperPicture::Draw(TCanvas& target, TPoint at) const {
  canvas_.SetTarget(&target, {at.x - bounds_.left, at.y - bounds_.top});
  Paint();
  // Detaches the target so that the canvas keeps no pointer to it after the call.
  canvas_.SetTarget(nullptr);
  canvas_.TakeInk();
}
