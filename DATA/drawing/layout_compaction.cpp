#include <algorithm>

#include "drawing/layout.h"
#include "drawing/term_layout.h"

namespace {

// What the cells of one column need on one side, as a gap list of the edge.
TVec Needs(TCanvas& canvas, TColumnView column, TSide side) {
  if (column.Count() == 0) return {};
  return CollapseSide(column, SideList(canvas, column, side), side);
}

TFraction Larger(TFraction a, TFraction b) { return LessThan(a, b) ? b : a; }

}  // namespace

// Every gap shrinks to what the cells on either side of its column edge
// need for their ports, labels and margins: the space the layout spent
// carrying the heights of distant columns goes. Wires keep their order at
// every edge, so the wiring stays the same; cells may slant where their two
// sides no longer line up. The slices are made up below their last wire to
// one total height, the tallest one's, but never more than the picture had.
void TTermLayout::Compact(TCanvas& canvas) {
  if (rows_.empty()) return;
  // The picture's height is slice 0's; a slice taller than that was drawn
  // squeezed into it, and still is.
  const TFraction height = SumOfGaps(rows_[0]);
  TFraction tallest = TFraction::Zero();
  for (std::int32_t j = 0; j < RowCount(); ++j) {
    TVec& slice = rows_[static_cast<std::size_t>(j)];
    const TVec before = Needs(canvas, term_.Column(j - 1), TSide::kRight);
    const TVec after = Needs(canvas, term_.Column(j), TSide::kLeft);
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
  for (TVec& slice : rows_) {
    const TFraction missing = Sub(target, SumOfGaps(slice));
    if (slice.Count() > 0 && GreaterThan(missing, 0)) GrowGap(slice, slice.Count() - 1, missing);
  }
  // The spans depend on the term alone, so those already kept still hold.
}
