/*
 * Remembers which canvas a layout was made for, so EnsureLayout repeats the work only for a
 * different one.
 */
#include "canvas.h"
#include "grid.h"

void TGrid::Layout(TCanvas& canvas) {
  ClearLayout();
  if (ColumnCount() == 0) return;
  layoutCanvas = &canvas;
}

void TGrid::EnsureLayout(TCanvas& canvas) {
  if (layoutCanvas != &canvas) Layout(canvas);
}

std::int32_t TGrid::Width(TCanvas&) const { return 0; }
std::int32_t TGrid::Height() const { return 0; }
