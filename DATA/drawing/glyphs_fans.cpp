#include "drawing/canvas.h"
#include "drawing/glyphs.h"
#include "drawing/paper_style.h"

// A bang fans out from a point to its right ports, a close gathers its left
// ports into one: a bundle around the first port reaching the outer edge,
// and one line to each further port.
void DrawFan(TCanvas& canvas, CellWord cell, const TCellBox& box, const TWireArray& L, const TWireArray& R) {
  const bool bang = CellKind(cell) == ckBang;
  const TGlyphFrame f(box, canvas.PaperStyle() != nullptr);
  const TWireArray& P = bang ? R : L;
  const std::int64_t n = CellCount1(cell);
  const std::int64_t bx = bang ? box.x0 : box.x1;
  const std::int64_t px = bang ? box.x1 : box.x0;
  const std::int32_t pe = bang ? f.xb : f.xa;
  const std::int64_t bT = bang ? box.yLT : box.yRT;
  const std::int64_t bB = bang ? box.yLB : box.yRB;
  const std::int64_t pT = bang ? box.yRT : box.yLT;
  const std::int64_t c = px - bx;
  if (n == 0 || c == 0) return;  // nothing to fan, or a column without width

  const std::int64_t xc = (bx + px) / 2;
  const std::int64_t a = px - xc, b = xc - bx;
  const std::int64_t yA = (a * bT + b * P[0]) / c;
  const std::int64_t yB = (a * bB + b * P[static_cast<std::int32_t>(n)]) / c;
  const auto apexX = static_cast<std::int32_t>(xc);
  const auto apexY = static_cast<std::int32_t>((yA + yB) / 2);

  const std::int64_t yP = (std::int64_t{P[0]} + P[1]) / 2;
  for (std::int64_t i = 0; i < n; ++i) {
    canvas.MoveTo(apexX, apexY);
    canvas.LineTo(static_cast<std::int32_t>(px), static_cast<std::int32_t>(((n - i) * pT + (i + 1) * yP) / (n + 1)));
  }
  for (std::int32_t i = 0; i < n; ++i) {
    canvas.MoveTo(apexX, apexY);
    canvas.LineTo(pe, P[i + 1]);
  }
}
