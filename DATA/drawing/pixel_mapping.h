#pragma once

#include <cstdint>
#include <vector>

#include "drawing/canvas.h"
#include "model/cell_word.h"
#include "model/tvec.h"

class TGrid;

// Where a grid lands in a pixel rectangle. Painting, hit-testing and the
// glyphs share this arithmetic, so a point maps back to the cell drawn
// there. Integer division truncates toward zero throughout.

struct TColumnSpan {
  std::int32_t x = 0;
  std::int32_t width = 0;
};

// ColumnCount() + 1 spans: the columns, sharing the rectangle's width in
// proportion to their widths, then the position just right of the last.
std::vector<TColumnSpan> ColumnSpans(TCanvas& canvas, const TGrid& grid, const TRect& rect);

// The same spans, kept with a term's layout: measuring every label again
// on each hit and frame is what made dragging slow on wide terms. Only the
// canvas the layout was made on is kept for; any other is measured afresh
// on every call. The grid passed is always the layout's own term.
class TSpanCache {
 public:
  explicit TSpanCache(const TCanvas* keptFor) : keptFor_(keptFor) {}
  const std::vector<TColumnSpan>& Spans(TCanvas& canvas, const TGrid& grid, const TRect& rect);
  // The grid's width in layout units (kLayoutScale per unit).
  std::int64_t TotalWidth(TCanvas& canvas, const TGrid& grid);
  // Whether the spans from Spans() just before lie left to right without
  // overlapping, and then the one column whose span holds x, or -1.
  // Saturated pixel values far outside any picture may break the order.
  bool Ordered() const { return ordered_; }
  std::int32_t ColumnAt(std::int32_t x) const;

 private:
  void Clear();
  void Measure(TCanvas& canvas, const TGrid& grid);

  const TCanvas* keptFor_;
  const TCanvas* measuredOn_ = nullptr;
  std::vector<std::int64_t> widths_;  // ColumnCount() + 1, as ColumnSpans shares them
  std::int64_t total_ = 0;
  bool haveSpans_ = false;
  TRect rect_;
  std::vector<TColumnSpan> spans_;
  bool ordered_ = false;
};

// How a slice's height in 1/1024 units becomes pixel rows. The editor and
// the printer step by a whole number of 1/1024 units per pixel, which keeps
// proportions only while that number stays well above 1; pictures drawn at
// any scale take the exact ratio instead.
enum class TWireMapping { kWholeUnitsPerPixel, kExact };

// One pixel row per entry of the slice's gap list: where gap i ends, so
// wire m lies at element m and the last element is the slice's bottom.
// A missing slice gives no rows.
std::vector<std::int32_t> WireYs(const TVec* slice, std::int32_t top, std::int32_t height,
                                 TWireMapping mapping = TWireMapping::kWholeUnitsPerPixel);

// The pixel rows of a cell's wire ends on one side: element 0 is its first
// port, and the rows continue into the slice below the cell. Reads above
// the slice give the rectangle's top, reads below it the slice's bottom.
class TWireArray {
 public:
  TWireArray(const std::vector<std::int32_t>& ys, std::int32_t first, std::int32_t top)
      : ys_(&ys), first_(first), top_(top) {}
  std::int32_t operator[](std::int32_t i) const;

 private:
  const std::vector<std::int32_t>* ys_;
  std::int32_t first_;
  std::int32_t top_;
};

// The six pixel values that place one cell: its column's edges and the
// top and bottom of each side, halfway to the neighbouring wires.
struct TCellBox {
  std::int32_t x0 = 0, x1 = 0;
  std::int32_t yLT = 0, yLB = 0;
  std::int32_t yRT = 0, yRB = 0;
  bool operator==(const TCellBox&) const = default;
};

// The box of a cell whose left ports start at wire iL of yl and whose
// right ports start at wire iR of yr.
TCellBox CellBox(CellWord cell, const std::vector<std::int32_t>& yl, std::int32_t iL,
                 const std::vector<std::int32_t>& yr, std::int32_t iR, std::int32_t top, std::int32_t x0,
                 std::int32_t x1);

// The part of a cell's box that is shaded when the cell is selected or
// changed, and that hit-testing answers for: the box, but reaching no more
// than kAreaReachPerWidth widths of its column past the cell's outer wires
// on each side, and a side without ports kept within that reach of the
// other side's wires. Long terms gather wide empty margins above and below
// their wires; a box reaching halfway into those would shade and take
// clicks far from the cell drawn. Small terms' boxes stay within the reach.
inline constexpr std::int64_t kAreaReachPerWidth = 2;
TCellBox CellArea(CellWord cell, const std::vector<std::int32_t>& yl, std::int32_t iL,
                  const std::vector<std::int32_t>& yr, std::int32_t iR, std::int32_t top, std::int32_t x0,
                  std::int32_t x1);
