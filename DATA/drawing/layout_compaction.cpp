#include "drawing/layout_compaction.h"

#include <algorithm>

#include "model/grid.h"
#include "drawing/layout.h"

namespace {

// What the cells of one column need on one side, as a gap list of the edge.
TVec Needs(TCanvas& canvas, TColumnView column, TSide side) {
  if (column.Count() == 0) return {};
  return CollapseSide(column, SideList(canvas, column, side), side);
}

TFraction Larger(TFraction a, TFraction b) { return LessThan(a, b) ? b : a; }

}  // namespace

void CompactLayout(TCanvas& canvas, TGrid& grid) {
  if (grid.LayoutRowCount() == 0) return;
  // The picture's height is slice 0's; a slice taller than that was drawn
  // squeezed into it, and still is.
  const TFraction height = SumOfGaps(*grid.LayoutRow(0));
  TFraction tallest = TFraction::Zero();
  for (std::int32_t j = 0; j < grid.LayoutRowCount(); ++j) {
    TVec& slice = *grid.LayoutRow(j);
    const TVec before = Needs(canvas, grid.Column(j - 1), TSide::kRight);
    const TVec after = Needs(canvas, grid.Column(j), TSide::kLeft);
    const std::int32_t known = std::max(before.Count(), after.Count());
    for (std::int32_t i = 0; i < std::min(known, slice.Count()); ++i) {
      const TFraction need = Larger(GapAt(before, i), GapAt(after, i));
      if (LessThan(need, GapAt(slice, i))) SetGap(slice, i, need);
    }
    tallest = Larger(tallest, SumOfGaps(slice));
  }
  // Every slice is drawn over the picture's full height: the shorter ones
  // make up the difference below their last wire.
  const TFraction target = LessThan(height, tallest) ? height : tallest;
  for (std::int32_t j = 0; j < grid.LayoutRowCount(); ++j) {
    TVec& slice = *grid.LayoutRow(j);
    const TFraction missing = Sub(target, SumOfGaps(slice));
    if (slice.Count() > 0 && GreaterThan(missing, 0)) GrowGap(slice, slice.Count() - 1, missing);
  }
}
