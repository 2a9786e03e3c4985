#include <algorithm>
#include <string>

#include "drawing/canvas.h"
#include "drawing/glyphs.h"
#include "drawing/path_text.h"
#include "model/text_table.h"

namespace {

// One pen step: move lifts the pen to the point, otherwise a line is drawn to it. The fractions t
// and s go to OutlinePoint, and dy shifts the result in pixels.
struct TOutlineStep {
  bool move;
  double t, s;
  std::int32_t dy;
};

// Double brackets from the first wire to one pixel above the last: an
// opening one between 10 % and 30 % of the width, a closing one between
// 70 % and 90 %.
constexpr TOutlineStep kBoxOutline[] = {
    {true, 0.3, 0, 0},  {false, 0.1, 0, 0}, {false, 0.1, 1, -1}, {false, 0.3, 1, -1},
    {true, 0.2, 1, -1}, {false, 0.2, 0, 0},
    {true, 0.7, 1, -1}, {false, 0.9, 1, -1}, {false, 0.9, 0, 0}, {false, 0.7, 0, 0},
    {true, 0.8, 1, -1}, {false, 0.8, 0, 0},
};

// The height a label is sized from: the cell's slot, but no taller than
// a box's own wires and a few widths of its column. Slices may keep wide empty
// margins beside a cell (long terms gather them), and a label sized from
// those would dwarf its box; wires and widths keep it on the drawing's scale.
constexpr std::int64_t kSlotPerWidth = 3;

std::int32_t LabelSlot(CellWord cell, const TGlyphFrame& f, const TWireArray& L, const TWireArray& R) {
  std::int64_t wires = 0;
  if (CellKind(cell) == ckBox) {
    const auto c1 = static_cast<std::int32_t>(CellCount1(cell));
    const std::int64_t left = std::int64_t{L[c1 + static_cast<std::int32_t>(CellCount2(cell)) - 1]} - L[0];
    const std::int64_t right = std::int64_t{R[c1 + static_cast<std::int32_t>(CellCount3(cell)) - 1]} - R[0];
    wires = std::max({left, right, std::int64_t{0}});
  }
  const std::int64_t most = wires + kSlotPerWidth * f.W;
  return static_cast<std::int32_t>(std::min<std::int64_t>(f.Hh, most));
}

}  // namespace

void DrawLabel(TCanvas& canvas, CellWord cell, const TCellBox& box, const TWireArray& L, const TWireArray& R) {
  const bool isBox = CellKind(cell) == ckBox;
  const std::string label = CellLabel(cell);
  if (!isBox && label.empty()) return;

  const TGlyphFrame f(box);
  canvas.SetFontName("Times New Roman");
  canvas.SetFontHeight(-(LabelSlot(cell, f, L, R) / 4));
  const std::int32_t tw = canvas.TextWidth(label);
  const std::int32_t th = canvas.TextHeight(label);
  DrawPathText(canvas, {box.x0, f.top, box.x0 + f.W, f.top + f.Hh}, box.x0 + (f.W - tw) / 2,
               f.top + (f.Hh - th) / 2, label);
  if (!isBox) return;

  const auto c1 = static_cast<std::int32_t>(CellCount1(cell));
  const TOutlineWires wires{L[0], L[c1 + static_cast<std::int32_t>(CellCount2(cell)) - 1], R[0],
                            R[c1 + static_cast<std::int32_t>(CellCount3(cell)) - 1]};
  for (const TOutlineStep& step : kBoxOutline) {
    const TPoint p = OutlinePoint(box, wires, step.t, 0, step.s, step.dy);
    if (step.move)
      canvas.MoveTo(p.x, p.y);
    else
      canvas.LineTo(p.x, p.y);
  }
}

void DrawAnnotation(TCanvas& canvas, CellWord cell, const TCellBox& box) {
  if (CellKind(cell) == ckNone) return;
  const std::string annotation = CellAnnotation(cell);
  if (annotation.empty()) return;

  const TGlyphFrame f(box);
  TRect r;
  switch (CellKind(cell)) {
    case ckBang:  // the upper left quarter
      r = {box.x0, std::min(box.yLT, f.topMid), f.xc,
           std::max((box.yLT + box.yLB) / 2, (f.topMid + f.botMid) / 2)};
      break;
    case ckClose:  // the upper right quarter
      r = {f.xc, std::min(f.topMid, box.yRT), box.x1,
           std::max((f.topMid + f.botMid) / 2, (box.yRT + box.yRB) / 2)};
      break;
    default:  // below the middle, on the right
      r = {f.xc, std::min((f.topMid + f.botMid) / 2, box.yRT), box.x1, std::max(f.botMid, box.yRB)};
      break;
  }
  canvas.SetFont("Times New Roman", 7);
  std::int32_t th = canvas.TextHeight(annotation);
  // The 7-point height is capped at an eighth of the rectangle: 14 pixels in a rectangle 80 high
  // become 10. The text is measured again afterwards because its cell height can differ from the
  // character height requested.
  if (r.Height() / 8 < th) th = r.Height() / 8;
  canvas.SetFontHeight(-th);
  const std::int32_t tw = canvas.TextWidth(annotation);
  const std::int32_t th2 = canvas.TextHeight(annotation);
  DrawPathText(canvas, r, r.left + (r.Width() - tw) / 2, r.top + (r.Height() - th2) / 2, annotation);
}
