#include "drawing/glyphs_paper.h"

#include <algorithm>
#include <string>

#include "drawing/canvas.h"
#include "drawing/glyphs.h"
#include "drawing/paper_style.h"
#include "model/text_table.h"

namespace {

// Text with room around it: side bearings may reach past its advance.
void Text(TCanvas& canvas, std::int32_t x, std::int32_t y, std::string_view text) {
  const std::int32_t reach = canvas.TextHeight(text);
  const std::int32_t width = canvas.TextWidth(text);
  canvas.BrushText({x - reach, y - reach, x + width + reach, y + 2 * reach}, x, y, text);
}

void UseLabelFont(TCanvas& canvas, const TPaperStyle& style) {
  canvas.SetFontName(style.labelFont);
  canvas.SetFontHeight(-style.labelSize);
}

void UseAnnotationFont(TCanvas& canvas, const TPaperStyle& style) {
  canvas.SetFontName(style.annotationFont);
  canvas.SetFontHeight(-style.annotationSize);
}

// The room an annotation takes at the right end of a labelled cell.
std::int32_t AnnotationReserve(TCanvas& canvas, const TPaperStyle& style, CellWord cell) {
  const std::string annotation = CellAnnotation(cell);
  if (annotation.empty()) return 0;
  UseAnnotationFont(canvas, style);
  return canvas.TextWidth(annotation) + style.annotationGap;
}

// Halfway between a cell's outermost ports, or the middle of its box when
// it has none.
std::int32_t PortMiddle(CellWord cell, const TCellBox& box, const TWireArray& L, const TWireArray& R) {
  const std::int32_t inA = LeftArity(cell), outA = RightArity(cell);
  std::int64_t sum = 0, count = 0;
  if (inA > 0) {
    sum += std::int64_t{L[0]} + L[inA - 1];
    count += 2;
  }
  if (outA > 0) {
    sum += std::int64_t{R[0]} + R[outA - 1];
    count += 2;
  }
  if (count == 0) return static_cast<std::int32_t>((std::int64_t{box.yLT} + box.yLB + box.yRT + box.yRB) / 4);
  return static_cast<std::int32_t>(sum / count);
}

// Each port's wire carried from the column's edge to xLeft or xRight.
void DrawStubs(TCanvas& canvas, CellWord cell, const TCellBox& box, const TWireArray& L, const TWireArray& R,
               std::int32_t xLeft, std::int32_t xRight) {
  for (std::int32_t i = 0; i < LeftArity(cell); ++i) {
    canvas.MoveTo(box.x0, L[i]);
    canvas.LineTo(xLeft, L[i]);
  }
  for (std::int32_t i = 0; i < RightArity(cell); ++i) {
    canvas.MoveTo(xRight, R[i]);
    canvas.LineTo(box.x1, R[i]);
  }
}

struct TOutlineStep {
  bool move;
  double t;    // 0 at the left edge, 1 at the right
  int inset;   // bracket insets inward from that edge
  int depths;  // bracket depths inward from that edge
  int gaps;    // bracket gaps inward from that edge
  double s;    // 0 at the top wire, 1 at the bottom one
};

// Double brackets a fixed distance inside the column's edges.
constexpr TOutlineStep kPaperBoxOutline[] = {
    {true, 0, 1, 1, 0, 0},  {false, 0, 1, 0, 0, 0}, {false, 0, 1, 0, 0, 1}, {false, 0, 1, 1, 0, 1},
    {true, 0, 1, 0, 1, 1},  {false, 0, 1, 0, 1, 0},
    {true, 1, 1, 1, 0, 1},  {false, 1, 1, 0, 0, 1}, {false, 1, 1, 0, 0, 0}, {false, 1, 1, 1, 0, 0},
    {true, 1, 1, 0, 1, 0},  {false, 1, 1, 0, 1, 1},
};

}  // namespace

void DrawPaperLabel(TCanvas& canvas, const TPaperStyle& style, CellWord cell, const TCellBox& box,
                    const TWireArray& L, const TWireArray& R) {
  const bool isBox = CellKind(cell) == ckBox;
  const std::string label = CellLabel(cell);
  const std::int32_t reserve = AnnotationReserve(canvas, style, cell);
  // The box the label is centred in: the column short of the annotation.
  const TCellBox inner{box.x0, box.x1 - reserve, box.yLT, box.yLB, box.yRT, box.yRB};

  UseLabelFont(canvas, style);
  const std::int32_t tw = canvas.TextWidth(label);
  const std::int32_t th = canvas.TextHeight(label);
  const auto c1 = static_cast<std::int32_t>(CellCount1(cell));
  const TOutlineWires wires{L[0], L[c1 + static_cast<std::int32_t>(CellCount2(cell)) - 1], R[0],
                            R[c1 + static_cast<std::int32_t>(CellCount3(cell)) - 1]};
  // An atom's label sits among its wires, a box's in its outline.
  const std::int32_t middle = isBox ? static_cast<std::int32_t>((std::int64_t{wires.Y0} + wires.Y1 + wires.Y2 + wires.Y3) / 4)
                                    : PortMiddle(cell, box, L, R);
  const std::int32_t x = inner.x0 + (inner.x1 - inner.x0 - tw) / 2;
  const std::int32_t y = middle - th / 2;
  if (!label.empty()) Text(canvas, x, y, label);

  if (!isBox) {
    if (!label.empty()) DrawStubs(canvas, cell, box, L, R, x - style.labelMargin / 2, x + tw + style.labelMargin / 2);
    return;
  }
  DrawStubs(canvas, cell, box, L, R, box.x0 + style.bracketInset, inner.x1 - style.bracketInset);
  for (const TOutlineStep& step : kPaperBoxOutline) {
    const std::int32_t in = step.inset * style.bracketInset + step.depths * style.bracketDepth + step.gaps * style.bracketGap;
    const TPoint p = OutlinePoint(inner, wires, step.t, step.t == 0 ? in : -in, step.s, 0);
    if (step.move)
      canvas.MoveTo(p.x, p.y);
    else
      canvas.LineTo(p.x, p.y);
  }
}

void DrawPaperAnnotation(TCanvas& canvas, const TPaperStyle& style, CellWord cell, const TCellBox& box,
                         const TWireArray& L, const TWireArray& R) {
  const std::string annotation = CellAnnotation(cell);
  if (CellKind(cell) == ckNone || annotation.empty()) return;
  UseAnnotationFont(canvas, style);
  const std::int32_t tw = canvas.TextWidth(annotation);
  const std::int32_t th = canvas.TextHeight(annotation);
  const std::int32_t lift = style.stroke / 2 + style.annotationGap / 2;
  // Above the first wire on the right, flush with the column's right edge;
  // a cell without wires there takes its first wire on the left.
  std::int32_t x = box.x1 - style.annotationGap / 2 - tw;
  std::int32_t wire = 0;
  if (RightArity(cell) > 0) {
    wire = R[0];
  } else if (LeftArity(cell) > 0) {
    wire = L[0];
    x = box.x0 + style.annotationGap / 2;
  } else {
    wire = std::min(box.yLT, box.yRT) + th + lift;
  }
  const std::int32_t y = wire - lift - th;
  Text(canvas, x, y, annotation);
}

std::int32_t PaperCellWidth(TCanvas& canvas, const TPaperStyle& style, CellWord cell, std::int32_t unit) {
  const std::uint32_t kind = CellKind(cell);
  const std::int32_t reserve = AnnotationReserve(canvas, style, cell);
  std::int64_t width = reserve + style.annotationGap;
  if (kind == ckBox || kind == ckAtom) {
    UseLabelFont(canvas, style);
    width = std::int64_t{canvas.TextWidth(CellLabel(cell))} + 2 * style.labelMargin + reserve;
    if (kind == ckBox) width += 2 * (style.bracketInset + style.bracketDepth);
  }
  // The style's pixels are layout units / kLayoutScale.
  const std::int64_t g = width * unit / kLayoutScale;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(g, unit, INT32_MAX));
}
