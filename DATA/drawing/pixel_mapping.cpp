/*
 * Turns a laid out grid into pixels in two separate directions. Across, measured column widths are
 * summed and scaled to the rectangle, giving spans that TSpanCache keeps for one canvas and
 * searches by x. Down, WireYs turns a slice's gaps into rows, and CellBox and CellArea read those
 * rows from a cell's first wire index on. Callers walk a column from its top, adding up arities,
 * because those indices depend on the cells above.
 */
#include "drawing/pixel_mapping.h"

#include <algorithm>
#include <limits>

#include "drawing/canvas.h"
#include "model/fraction.h"
#include "drawing/layout.h"
#include "model/grid.h"

namespace {

// Far outside any picture, yet safe to add and multiply in 64 bits.
constexpr std::int64_t kPixelLimit = std::int64_t{1} << 28;

// Two saturated values add up to at most 2^29 in size, so a span's x + width still fits in 32
// bits.
std::int32_t Saturated(std::int64_t v) { return static_cast<std::int32_t>(std::clamp(v, -kPixelLimit, kPixelLimit)); }

}  // namespace

namespace {

// Every column's width in layout units, then one unit for the position
// just right of the last.
std::vector<std::int64_t> ColumnWidths(TCanvas& canvas, const TGrid& grid, std::int64_t& total) {
  const std::int32_t columns = grid.ColumnCount();
  // The extra last entry keeps this initial width and stays out of total, so the real columns
  // alone fill the rectangle.
  std::vector<std::int64_t> widths(static_cast<std::size_t>(columns) + 1, kLayoutScale);
  total = 0;
  for (std::int32_t j = 0; j < columns; ++j) {
    widths[static_cast<std::size_t>(j)] = ColumnWidth(canvas, grid.Column(j), kLayoutScale);
    total += widths[static_cast<std::size_t>(j)];
  }
  return widths;
}

void SpansOf(const std::vector<std::int64_t>& widths, std::int64_t total, const TRect& rect,
             std::vector<TColumnSpan>& spans) {
  const std::int64_t W = rect.Width();
  spans.clear();
  spans.reserve(widths.size());
  std::int64_t sumBefore = 0, endBefore = 0;
  for (const std::int64_t width : widths) {
    const std::int64_t sum = sumBefore + width;
    // Scaling the running sum instead of each width leaves no gaps and loses no pixels: three
    // equal columns in 10 pixels end at 3, 6 and 10, so they are 3, 3 and 4 wide.
    const std::int64_t end = total != 0 ? sum * W / total : sumBefore;
    spans.push_back({Saturated(rect.left + endBefore), Saturated(end - endBefore)});
    sumBefore = sum;
    endBefore = end;
  }
}

}  // namespace

std::vector<TColumnSpan> ColumnSpans(TCanvas& canvas, const TGrid& grid, const TRect& rect) {
  std::int64_t total = 0;
  const std::vector<std::int64_t> widths = ColumnWidths(canvas, grid, total);
  std::vector<TColumnSpan> spans;
  SpansOf(widths, total, rect, spans);
  return spans;
}

void TSpanCache::Clear() {
  measuredOn_ = nullptr;
  widths_.clear();
  haveSpans_ = false;
  spans_.clear();
}

void TSpanCache::Measure(TCanvas& canvas, const TGrid& grid) {
  if (measuredOn_ == &canvas) return;
  Clear();
  widths_ = ColumnWidths(canvas, grid, total_);
  // A canvas other than keptFor_ leaves measuredOn_ null, so the next call measures again, and the
  // kept canvas's widths are gone too.
  if (&canvas == keptFor_) measuredOn_ = &canvas;
}

std::int64_t TSpanCache::TotalWidth(TCanvas& canvas, const TGrid& grid) {
  Measure(canvas, grid);
  return total_;
}

const std::vector<TColumnSpan>& TSpanCache::Spans(TCanvas& canvas, const TGrid& grid, const TRect& rect) {
  const bool measured = measuredOn_ == &canvas;
  Measure(canvas, grid);
  // TotalWidth may have measured without making spans, so matching widths alone are not enough.
  // The reference returned is to the cache's own vector, which a later call with another rectangle
  // or canvas overwrites.
  if (measured && haveSpans_ && rect == rect_) return spans_;
  SpansOf(widths_, total_, rect, spans_);
  rect_ = rect;
  haveSpans_ = true;
  ordered_ = true;
  for (std::size_t j = 0; j + 1 < spans_.size() && ordered_; ++j)
    ordered_ = spans_[j].width >= 0 && std::int64_t{spans_[j].x} + spans_[j].width <= spans_[j + 1].x;
  return spans_;
}

std::int32_t TSpanCache::ColumnAt(std::int32_t x) const {
  const std::int32_t columns = static_cast<std::int32_t>(spans_.size()) - 1;
  // The last column starting at or left of x; zero-width columns before it
  // start there too and hold nothing.
  const auto end = spans_.begin() + std::max(columns, 0);
  // The binary search relies on the order that Ordered reports. With spans starting at 0, 50 and
  // 50, the second of width 0, x = 50 finds the third; an x at or past the found span's right edge
  // gives -1.
  const auto after = std::upper_bound(spans_.begin(), end, x, [](std::int32_t v, const TColumnSpan& s) { return v < s.x; });
  if (after == spans_.begin()) return -1;
  const std::int32_t j = static_cast<std::int32_t>(after - spans_.begin()) - 1;
  const TColumnSpan& span = spans_[static_cast<std::size_t>(j)];
  return x < std::int64_t{span.x} + span.width ? j : -1;
}

std::vector<std::int32_t> WireYs(const TVec* slice, std::int32_t top, std::int32_t height, TWireMapping mapping) {
  std::vector<std::int32_t> ys;
  if (!slice) return ys;
  std::int64_t total = 0;
  for (std::int32_t i = 0; i < slice->Count(); ++i) total += FractionScaled(slice->Get(i), kLayoutScale);
  // Truncated to whole units per pixel: a total of 3000 over 200 rows gives 15, so a sum of 1500
  // lands 100 rows down. Over 700 rows it gives 4 and the last row falls at 750, where kExact
  // gives 700. A height above the total makes d 0 and puts every row at top.
  const std::int64_t d = height != 0 ? total / height : 0;
  ys.reserve(static_cast<std::size_t>(slice->Count()));
  std::int64_t sum = 0;
  for (std::int32_t i = 0; i < slice->Count(); ++i) {
    sum += FractionScaled(slice->Get(i), kLayoutScale);
    if (mapping == TWireMapping::kExact)
      ys.push_back(total != 0 ? Saturated(top + sum * height / total) : top);
    else
      ys.push_back(d != 0 ? Saturated(top + sum / d) : top);
  }
  return ys;
}

std::int32_t TWireArray::operator[](std::int32_t i) const {
  const std::int64_t k = std::int64_t{first_} + i;
  if (ys_->empty() || k < 0) return top_;
  if (k >= static_cast<std::int64_t>(ys_->size())) return ys_->back();
  return (*ys_)[static_cast<std::size_t>(k)];
}

namespace {

// Halfway between wire m - 1 (or the top) and wire m.
std::int32_t EdgeAbove(const std::vector<std::int32_t>& ys, std::int32_t m, std::int32_t top) {
  const TWireArray wires(ys, 0, top);
  const std::int32_t before = m > 0 ? wires[m - 1] : top;
  return static_cast<std::int32_t>((std::int64_t{before} + wires[m]) / 2);
}

}  // namespace

TCellBox CellBox(CellWord cell, const std::vector<std::int32_t>& yl, std::int32_t iL,
                 const std::vector<std::int32_t>& yr, std::int32_t iR, std::int32_t top, std::int32_t x0,
                 std::int32_t x1) {
  TCellBox box;
  box.x0 = x0;
  box.x1 = x1;
  box.yLT = EdgeAbove(yl, iL, top);
  // The edge below a cell is the edge above the wire after its last port, so stacked cells share
  // it: with rows 10, 30 and 50 and top 0, two ports from wire 0 span 5 to 40. A side without
  // ports has equal top and bottom.
  box.yLB = EdgeAbove(yl, iL + LeftArity(cell), top);
  box.yRT = EdgeAbove(yr, iR, top);
  box.yRB = EdgeAbove(yr, iR + RightArity(cell), top);
  return box;
}

namespace {

// The rows of a side's outer wires widened by the reach; none without ports.
struct TWireReach {
  bool any = false;
  std::int64_t top = 0, bottom = 0;
};

TWireReach ReachOf(const std::vector<std::int32_t>& ys, std::int32_t first, std::int32_t ports, std::int32_t top,
                   std::int64_t reach) {
  if (ports <= 0) return {};
  const TWireArray wires(ys, first, top);
  return {true, wires[0] - reach, wires[ports - 1] + reach};
}

// A side's top and bottom brought within its own reach, or, without ports,
// within the other side's.
void Trim(std::int32_t& sideTop, std::int32_t& sideBottom, const TWireReach& own, const TWireReach& other) {
  const TWireReach& within = own.any ? own : other;
  if (!within.any) return;
  sideTop = Saturated(std::clamp<std::int64_t>(sideTop, within.top, within.bottom));
  sideBottom = Saturated(std::clamp<std::int64_t>(sideBottom, within.top, within.bottom));
}

}  // namespace

TCellBox CellArea(CellWord cell, const std::vector<std::int32_t>& yl, std::int32_t iL,
                  const std::vector<std::int32_t>& yr, std::int32_t iR, std::int32_t top, std::int32_t x0,
                  std::int32_t x1) {
  TCellBox box = CellBox(cell, yl, iL, yr, iR, top, x0, x1);
  // In a column 40 wide the reach is 80, so a side from 0 to 500 with outer wires at 200 and 260
  // is cut to 120 to 340.
  const std::int64_t reach = kAreaReachPerWidth * (std::int64_t{x1} - x0);
  const TWireReach left = ReachOf(yl, iL, LeftArity(cell), top, reach);
  const TWireReach right = ReachOf(yr, iR, RightArity(cell), top, reach);
  Trim(box.yLT, box.yLB, left, right);
  Trim(box.yRT, box.yRB, right, left);
  return box;
}
