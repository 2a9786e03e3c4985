#pragma once

#include <array>
#include <cstdint>

#include "model/cell_word.h"
#include "drawing/pixel_mapping.h"

class TCanvas;
struct TPoint;

// Draws one cell's glyph in its box, then its annotation, in the pen and
// brush colours the caller has set. L and R are the cell's wire ends.
// Changes the canvas font.
void DrawCell(TCanvas& canvas, CellWord cell, const TCellBox& box, const TWireArray& L, const TWireArray& R);

// The y at x of the line from (xA, yA) to (xB, yB), rounded half up; yA
// when the two x coincide.
std::int32_t Interp(std::int32_t x, std::int32_t xA, std::int32_t xB, std::int32_t yA, std::int32_t yB);

// A band from the vertical segment Y0..Y1 at X0 to Y2..Y3 at X1, given as
// {X0, X1, Y0, Y1, Y2, Y3}.
void FillQuad(TCanvas& canvas, const std::array<std::int32_t, 6>& q);

// The wire rows a box's outline is drawn between: its first and last wire
// on the left (Y0, Y1) and on the right (Y2, Y3).
struct TOutlineWires {
  std::int32_t Y0, Y1, Y2, Y3;
};
// The point at fraction t across the box and fraction s from its top wire
// to its bottom wire, shifted by (dx, dy).
TPoint OutlinePoint(const TCellBox& box, const TOutlineWires& wires, double t, std::int32_t dx, double s,
                    std::int32_t dy);

// The measures every glyph derives from its box.
struct TGlyphFrame {
  // Glyphs stop short of the column's edges by a tenth of its width, or,
  // continuous, reach them.
  explicit TGlyphFrame(const TCellBox& box, bool continuous = false);
  std::int32_t W, xa, xb, xm, xc;
  std::int32_t topMid, botMid;
  std::int32_t Hh, top;
};

// Glyphs drawn in files of their own.
void DrawFan(TCanvas& canvas, CellWord cell, const TCellBox& box, const TWireArray& L, const TWireArray& R);
void DrawBracket(TCanvas& canvas, CellWord cell, const TCellBox& box, const TWireArray& L, const TWireArray& R);
void DrawLabel(TCanvas& canvas, CellWord cell, const TCellBox& box, const TWireArray& L, const TWireArray& R);
void DrawAnnotation(TCanvas& canvas, CellWord cell, const TCellBox& box);

// The width of "o" in 7-point Times New Roman (the paper style's bar
// thickness there): the cap on bar thickness.
std::int32_t BarCap(TCanvas& canvas);
