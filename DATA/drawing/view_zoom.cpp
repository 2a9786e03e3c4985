#include "drawing/view_zoom.h"

#include <algorithm>

// Steps of a quarter, and at least one pixel, so that small scales still move.
void TViewZoom::ZoomIn(int shown) {
  pixelsPerUnit_ = std::clamp(std::max(shown + 1, shown * 5 / 4), kSmallestUnit, kLargestUnit);
}

void TViewZoom::ZoomOut(int shown) {
  pixelsPerUnit_ = std::clamp(std::min(shown - 1, shown * 4 / 5), kSmallestUnit, kLargestUnit);
}

void TViewZoom::FitWidth(int available, int termWidth) {
  const int fitted = termWidth > 0 ? available / termWidth : kLargestUnit;
  pixelsPerUnit_ = std::clamp(fitted, kReadableUnit, kLargestUnit);
}
