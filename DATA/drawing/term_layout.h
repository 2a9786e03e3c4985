#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/pixel_mapping.h"
#include "model/grid.h"
#include "model/region.h"
#include "model/tvec.h"

// A term laid out on a canvas: one gap list per column edge, the column
// spans it hands out, and the term itself, copied when the layout is made,
// so that what it draws and hit-tests is always what it was made from. A
// view that shows a term keeps a layout beside it and makes a new one when
// IsOf says the term or the canvas is no longer the one it was made from.
class TTermLayout {
 public:
  // Lays the term out on the canvas (layout.cpp). Measuring changes the
  // canvas's font.
  TTermLayout(const TGrid& term, TCanvas& canvas);

  const TGrid& Term() const { return term_; }
  // Whether this is the layout of that term on that canvas.
  bool IsOf(const TGrid& term, const TCanvas& canvas) const { return laidOutOn_ == &canvas && term_ == term; }

  // The gap lists, one per column edge (ColumnCount() + 1 of them, none
  // for an empty term); null out of range.
  std::int32_t RowCount() const { return static_cast<std::int32_t>(rows_.size()); }
  const TVec* Row(std::int32_t i) const {
    return i >= 0 && i < RowCount() ? &rows_[static_cast<std::size_t>(i)] : nullptr;
  }
  // Shrinks the gaps to what the cells beside them need (layout_compaction.cpp).
  void Compact(TCanvas& canvas);

  // Whole layout units; 0 means there is nothing to draw. Width measures on
  // the canvas given and changes its font (layout_metrics.cpp).
  std::int32_t Width(TCanvas& canvas) const;
  std::int32_t Height() const;
  // Draws every column into rect, the selected cells highlighted, and with
  // showSpacing the gap lists beside every slice. The caller clears the
  // background (term_paint.cpp).
  void Draw(TCanvas& canvas, const TRect& rect, const TSelection* selection, bool showSpacing,
            TWireMapping mapping = TWireMapping::kWholeUnitsPerPixel) const;
  // Where Draw and HitTest put each column in rect (see ColumnSpans); kept
  // while the canvas is the one laid out on.
  const std::vector<TColumnSpan>& Spans(TCanvas& canvas, const TRect& rect) const;
  // The cell drawn under pixel (x, y) by Draw with the same canvas and rect
  // (hit_test.cpp).
  bool HitTest(TCanvas& canvas, std::int32_t x, std::int32_t y, const TRect& rect, TCellPoint& point) const;

 private:
  TGrid term_;
  const TCanvas* laidOutOn_;
  std::vector<TVec> rows_;
  mutable TSpanCache spanCache_;
};

// The layout of term on canvas that a view keeps in `kept`, made again
// whenever the term or the canvas is not the one it was made from.
const TTermLayout& KeptLayout(std::optional<TTermLayout>& kept, const TGrid& term, TCanvas& canvas);
