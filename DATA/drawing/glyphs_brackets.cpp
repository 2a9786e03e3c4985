#include <cstdlib>

#include "drawing/canvas.h"
#include "drawing/glyphs.h"

// K and L: a filled square bracket whose stem stands in the middle of the
// column and whose arms reach the bracket side at its first and last port.
void DrawBracket(TCanvas& canvas, CellWord cell, const TCellBox& box, const TWireArray& L, const TWireArray& R) {
  const bool bigK = CellKind(cell) == ckBigK;
  const TWireArray& P = bigK ? R : L;
  const auto c2 = static_cast<std::int32_t>(CellCount2(cell));
  const std::int32_t u0 = bigK ? box.x0 : box.x1;
  const std::int32_t u1 = bigK ? box.x1 : box.x0;
  const std::int32_t bT = bigK ? box.yLT : box.yRT;
  const std::int32_t bB = bigK ? box.yLB : box.yRB;
  const std::int32_t sT = bigK ? box.yRT : box.yLT;
  const std::int32_t sB = bigK ? box.yRB : box.yLB;
  const std::int32_t ow = BarCap(canvas);

  const std::int32_t a1 = sT, a2 = (P[0] + P[1]) / 2, a3 = (P[c2] + P[c2 + 1]) / 2, a4 = sB;
  const std::int32_t hTop = std::min(std::abs((a2 - a1) / 4), ow);
  const std::int32_t hBottom = std::min(std::abs((a4 - a3) / 4), ow);
  const std::int32_t hWidth = std::min(std::abs((u1 - u0) / 4), ow);

  const std::int32_t t0 = a1 + (a2 - a1 - hTop) / 2, t1 = t0 + hTop;
  const std::int32_t b0 = a3 + (a4 - a3 - hBottom) / 2, b1 = b0 + hBottom;
  const std::int32_t w0 = u0 + (u1 - u0 - hWidth) / 2, w1 = w0 + hWidth;

  const std::int32_t e1 = Interp(w0, u0, u1, bT, sT), e2 = Interp(w0, u0, u1, bB, sB);
  const std::int32_t e3 = Interp(w1, u0, u1, bT, sT), e4 = Interp(w1, u0, u1, bB, sB);
  // A height on the bracket side, carried over to the stem's two edges.
  const auto atW0 = [&](std::int32_t y) { return Interp(y, sT, sB, e1, e2); };
  const auto atW1 = [&](std::int32_t y) { return Interp(y, sT, sB, e3, e4); };

  FillQuad(canvas, {w0, u1, atW0(t0), atW0(t1), t0, t1});
  FillQuad(canvas, {w0, u1, atW0(b0), atW0(b1), b0, b1});
  FillQuad(canvas, {w0, w1, atW0(t0), atW0(b1), atW1(t0), atW1(b1)});
}
