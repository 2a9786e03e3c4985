/*
 * Compares a term's counts, then its laid-out measures, with fixed limits; a value exactly at a
 * limit still passes.
 */
#include "drawing/drawn_size.h"

#include "drawing/term_layout.h"
#include "model/grid.h"

bool TooBigToLayOut(const TGrid& grid) {
  return grid.ColumnCount() > kLargestDrawnSide || grid.AllCells().size() > kMostDrawnCells;
}

bool TooBigToDraw(const TTermLayout& layout, TCanvas& canvas) {
  return layout.Width(canvas) > kLargestDrawnSide || layout.Height() > kLargestDrawnSide;
}
