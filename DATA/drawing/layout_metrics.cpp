/*
 * Measures cells and columns in layout units and the finished layout in whole units. A column is
 * as wide as its widest cell, but at least one unit; the height is read from slice 0 alone.
 */
#include <algorithm>

#include "drawing/canvas.h"
#include "drawing/glyphs_paper.h"
#include "drawing/layout.h"
#include "drawing/paper_style.h"
#include "drawing/term_layout.h"
#include "model/text_table.h"

std::int32_t CellWidth(TCanvas& canvas, CellWord cell, std::int32_t unit) {
  if (const TPaperStyle* paper = canvas.PaperStyle()) return PaperCellWidth(canvas, *paper, cell, unit);
  const std::uint32_t kind = CellKind(cell);
  if (kind != ckBox && kind != ckAtom) return unit;
  const std::string label = CellLabel(cell);
  const std::int32_t e = std::max(LeftArity(cell), RightArity(cell));
  canvas.SetFont("Times New Roman", 8);
  // The label's height in steps of 16 pixels, rounded to the nearest: 20 pixels give 28 / 16 = 1,
  // 24 give 2. It has to be taken before the font height changes below.
  const std::int32_t h = (canvas.TextHeight(label) + 8) / 16;
  // Measured at 7.5 pixels of cell height per unit; 30 pixels make a unit.
  canvas.SetFontHeight(std::max(e, h) * 30 / 4);
  const std::int64_t tw = canvas.TextWidth(label);
  std::int64_t g = std::int64_t{unit} * tw / 30;
  if (kind == ckBox) g += 2 * std::int64_t{unit};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(g, unit, INT32_MAX));
}

std::int32_t ColumnWidth(TCanvas& canvas, TColumnView column, std::int32_t unit) {
  std::int32_t width = unit;
  for (std::int32_t i = 0; i < column.Count(); ++i) width = std::max(width, CellWidth(canvas, column.Get(i), unit));
  return width;
}

std::int32_t TTermLayout::Width(TCanvas& canvas) const {
  const std::int64_t total = spanCache_.TotalWidth(canvas, term_);
  // Divided once, after the sum, so that fractions of a unit add up: two columns of 1536 make 3
  // units, not 2.
  return static_cast<std::int32_t>(std::min<std::int64_t>(total / kLayoutScale, INT32_MAX));
}

std::int32_t TTermLayout::Height() const {
  const TVec* slice = Row(0);
  if (!slice || slice->Count() == 0) return 0;
  std::int64_t total = 0;
  for (std::int32_t i = 0; i < slice->Count(); ++i) total += FractionScaled(slice->Get(i), kLayoutScale);
  return static_cast<std::int32_t>(total / kLayoutScale);
}
