#include "drawing/wire_band.h"

#include <algorithm>
#include <limits>

#include "drawing/layout.h"
#include "drawing/term_layout.h"

// A slice's gap list holds the gap above each wire and then the bottom
// margin, so wire m lies at the sum of the first m + 1 gaps.
TWireBand WireBand(const TTermLayout& layout) {
  std::int64_t top = std::numeric_limits<std::int64_t>::max();
  std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
  for (std::int32_t r = 0; r < layout.RowCount(); ++r) {
    const TVec& slice = *layout.Row(r);
    if (slice.Count() < 2) continue;  // a margin alone: no wires
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i + 1 < slice.Count(); ++i) {
      sum += FractionScaled(slice.Get(i), kLayoutScale);
      if (i == 0) top = std::min(top, sum);
    }
    bottom = std::max(bottom, sum);
  }
  if (top > bottom) return {};
  return {top, bottom};
}
