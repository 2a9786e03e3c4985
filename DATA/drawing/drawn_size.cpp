#include "drawing/drawn_size.h"

#include "model/grid.h"

bool TooBigToLayOut(const TGrid& grid) {
  return grid.ColumnCount() > kLargestDrawnSide || grid.AllCells().size() > kMostDrawnCells;
}

bool TooBigToDraw(TGrid& grid, TCanvas& canvas) {
  if (TooBigToLayOut(grid)) return true;
  grid.EnsureLayout(canvas);
  return grid.Width(canvas) > kLargestDrawnSide || grid.Height() > kLargestDrawnSide;
}
