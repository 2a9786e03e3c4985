/*
 * Draws one cell as a glyph between its wire rows on the left and right edges of its column.
 * DrawCell derives a frame from the box, picks a helper by the cell's kind and then adds the
 * annotation. A canvas with a paper style gets glyphs that reach the column's edges, and label and
 * annotation routines of its own. Fork and join share one wedge, nu and omega one dotted wire,
 * with the sides exchanged.
 */
#include "drawing/glyphs.h"

#include <cstdlib>

#include "drawing/canvas.h"
#include "drawing/glyphs_paper.h"
#include "drawing/paper_style.h"

namespace {

void Line(TCanvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

// The sum is taken in 64 bits because two large rows could overflow 32.
std::int32_t Mid(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>((std::int64_t{a} + b) / 2); }

void DrawWires(TCanvas& canvas, CellWord cell, const TGlyphFrame& f, const TWireArray& L, const TWireArray& R) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(CellCount1(cell)); ++i) Line(canvas, f.xa, L[i], f.xb, R[i]);
}

// The upper bundle of c1 wires goes below the lower bundle of c2.
void DrawCross(TCanvas& canvas, CellWord cell, const TGlyphFrame& f, const TWireArray& L, const TWireArray& R) {
  const auto c1 = static_cast<std::int32_t>(CellCount1(cell));
  const auto c2 = static_cast<std::int32_t>(CellCount2(cell));
  // With c1 = 2 and c2 = 1, left wires 0 and 1 go to right rows 1 and 2, and left wire 2 goes to
  // right row 0.
  for (std::int32_t i = 0; i < c1; ++i) Line(canvas, f.xa, L[i], f.xb, R[c2 + i]);
  for (std::int32_t i = 0; i < c2; ++i) Line(canvas, f.xa, L[c1 + i], f.xb, R[i]);
}

// A wedge from a bundle of n wires at xFrom to two copies of it at xTo; the
// join is the same figure with the sides swapped.
void DrawWedge(TCanvas& canvas, std::int32_t n, std::int32_t xFrom, const TWireArray& from, std::int32_t xTo,
               const TWireArray& to) {
  // For one wire the notched figure below would collapse into two bare lines, so it gets a solid
  // triangle instead. A count of zero draws nothing.
  if (n == 1) {
    const TPoint triangle[] = {{xFrom, from[0]}, {xTo, to[0]}, {xTo, to[1]}};
    canvas.Polygon(triangle);
  } else if (n > 1) {
    const std::int32_t ym = Mid(from[n - 1], from[0]);
    // For n = 2 the copies end at to[0]..to[1] and to[2]..to[3]; between them the outline returns
    // to the bundle's middle, which cuts the notch.
    const TPoint notched[] = {{xFrom, from[0]}, {xTo, to[0]},         {xTo, to[n - 1]},    {xFrom, ym},
                              {xTo, to[n]},     {xTo, to[2 * n - 1]}, {xFrom, from[n - 1]}};
    canvas.Polygon(notched);
  }
}

// A wire that starts (nu) or ends (omega) at a dot.
void DrawDotWire(TCanvas& canvas, const TGlyphFrame& f, std::int32_t xEnd, std::int32_t y) {
  Line(canvas, xEnd, y, f.xm, y);
  const TPaperStyle* paper = canvas.PaperStyle();
  // Without a paper style the dot grows with the cell: a ninth of the frame's width or of its
  // middle height, whichever is larger.
  const std::int32_t r = paper ? paper->dotRadius : std::max((f.xb - f.xa) / 9, (f.botMid - f.topMid) / 9);
  canvas.Ellipse({f.xm - r, y - r, f.xm + r, y + r});
}

// A thick bar across the column, centred on each side.
void DrawBar(TCanvas& canvas, const TCellBox& box) {
  const std::int32_t ow = BarCap(canvas);
  // Each side takes a quarter of its own height, up to the cap: 40 pixels with a cap of 6 gives a
  // bar 6 thick, starting 17 below the top.
  const std::int32_t hL = std::min(std::abs((box.yLB - box.yLT) / 4), ow);
  const std::int32_t hR = std::min(std::abs((box.yRB - box.yRT) / 4), ow);
  const std::int32_t left = box.yLT + (box.yLB - box.yLT - hL) / 2;
  const std::int32_t right = box.yRT + (box.yRB - box.yRT - hR) / 2;
  FillQuad(canvas, {box.x0, box.x1, left, left + hL, right, right + hR});
}

// c1 wires over the full width, evenly spaced within the box.
void DrawBlank(TCanvas& canvas, CellWord cell, const TCellBox& box) {
  const auto c1 = static_cast<std::int64_t>(CellCount1(cell));
  for (std::int64_t i = 0; i < c1; ++i) {
    // The weights p and q add up to c1 + 1, which leaves equal gaps at both borders too: three
    // wires in a box from 0 to 40 lie at 10, 20 and 30.
    const std::int64_t p = i + 1, q = c1 - i;
    Line(canvas, box.x0, static_cast<std::int32_t>((q * box.yLT + p * box.yLB) / (c1 + 1)), box.x1,
         static_cast<std::int32_t>((q * box.yRT + p * box.yRB) / (c1 + 1)));
  }
}

}  // namespace

void DrawCell(TCanvas& canvas, CellWord cell, const TCellBox& box, const TWireArray& L, const TWireArray& R) {
  const TPaperStyle* paper = canvas.PaperStyle();
  const TGlyphFrame f(box, paper != nullptr);
  switch (CellKind(cell)) {
    // Returns rather than breaks, so an empty cell skips the annotation step as well.
    case ckNone: return;
    case ckWire: DrawWires(canvas, cell, f, L, R); break;
    case ckCross: DrawCross(canvas, cell, f, L, R); break;
    case ckFork: DrawWedge(canvas, static_cast<std::int32_t>(CellCount1(cell)), f.xa, L, f.xb, R); break;
    case ckJoin: DrawWedge(canvas, static_cast<std::int32_t>(CellCount1(cell)), f.xb, R, f.xa, L); break;
    case ckBang:
    case ckClose: DrawFan(canvas, cell, box, L, R); break;
    case ckNu: DrawDotWire(canvas, f, f.xb, R[0]); break;
    case ckOmega: DrawDotWire(canvas, f, f.xa, L[0]); break;
    case ckBigK:
    case ckBigL: DrawBracket(canvas, cell, box, L, R); break;
    case ckSmallK:
    case ckSmallL: DrawBar(canvas, box); break;
    case ckBox:
    case ckAtom:
      if (paper)
        DrawPaperLabel(canvas, *paper, cell, box, L, R);
      else
        DrawLabel(canvas, cell, box, L, R);
      break;
    case ckBlank: DrawBlank(canvas, cell, box); break;
  }
  if (paper)
    DrawPaperAnnotation(canvas, *paper, cell, box, L, R);
  else
    DrawAnnotation(canvas, cell, box);
}
