/*
 * Turns a cell's box, whose left and right edges can differ in height, into the coordinates glyphs
 * are drawn at.
 */
#include <cmath>

#include "drawing/canvas.h"
#include "drawing/glyphs.h"
#include "drawing/paper_style.h"

std::int32_t Interp(std::int32_t x, std::int32_t xA, std::int32_t xB, std::int32_t yA, std::int32_t yB) {
  if (xA == xB) return yA;
  // The products are taken in double, so they can't overflow 32 bits. Halfway between 0 and 5 is
  // 2.5, which becomes 3; -2.5 becomes -2.
  const double y = (static_cast<double>(x - xA) * yB + static_cast<double>(xB - x) * yA) / (xB - xA);
  return static_cast<std::int32_t>(std::floor(y + 0.5));
}

void FillQuad(TCanvas& canvas, const std::array<std::int32_t, 6>& q) {
  // The corners run round the edge; listing both left ones first would cross the sides.
  const TPoint corners[] = {{q[0], q[2]}, {q[1], q[4]}, {q[1], q[5]}, {q[0], q[3]}};
  canvas.Polygon(corners);
}

TPoint OutlinePoint(const TCellBox& box, const TOutlineWires& wires, double t, std::int32_t dx, double s,
                    std::int32_t dy) {
  const auto x = static_cast<std::int32_t>((1 - t) * box.x0 + t * box.x1);
  const double yTop = std::floor((1 - t) * wires.Y0 + t * wires.Y2 + 0.5);
  const double yBottom = std::floor((1 - t) * wires.Y1 + t * wires.Y3 + 0.5);
  const auto y = static_cast<std::int32_t>(std::floor((1 - s) * yTop + s * yBottom + 0.5));
  return {x + dx, y + dy};
}

// Members initialise in declaration order, so W must stay declared before xa and xb, and xc before
// topMid. A width of 25 gives xa = x0 + 2 and xb = x0 + 22.
TGlyphFrame::TGlyphFrame(const TCellBox& box, bool continuous)
    : W(box.x1 - box.x0),
      xa(continuous ? box.x0 : box.x0 + W / 10),
      xb(continuous ? box.x1 : static_cast<std::int32_t>(box.x0 + std::int64_t{9} * W / 10)),
      xm((xa + xb) / 2),
      xc((box.x0 + box.x1) / 2),
      topMid(Interp(xc, box.x0, box.x1, box.yLT, box.yRT)),
      botMid(Interp(xc, box.x0, box.x1, box.yLB, box.yRB)),
      Hh(std::max(box.yLB, box.yRB) - std::min(box.yLT, box.yRT)),
      top(std::min(box.yLT, box.yRT)) {}

std::int32_t BarCap(TCanvas& canvas) {
  if (const TPaperStyle* paper = canvas.PaperStyle()) return paper->barThickness;
  canvas.SetFont("Times New Roman", 7);
  return canvas.TextWidth("o");
}
