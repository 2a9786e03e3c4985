#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "drawing/pixel_mapping.h"

// A column's strokes reach a few pixels past its span (square caps,
// antialiasing): columns just outside a strip still draw into it.
constexpr int kColumnReach = 4;

struct TColumnRange {
  std::int32_t first = 0;
  std::int32_t end = 0;  // first >= end: no column
};

// The columns, among the first `columns` spans, whose strokes reach into
// the pixel columns [left, right].
inline TColumnRange ColumnsReaching(const std::vector<TColumnSpan>& spans, std::int32_t columns, int left,
                                    int right) {
  TColumnRange range{columns, 0};
  for (std::int32_t j = 0; j < columns; ++j) {
    const TColumnSpan& span = spans[static_cast<std::size_t>(j)];
    if (span.x + span.width + kColumnReach < left || span.x - kColumnReach > right) continue;
    range.first = std::min(range.first, j);
    range.end = j + 1;
  }
  return range;
}
