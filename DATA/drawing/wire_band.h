#pragma once

#include <cstdint>

class TTermLayout;

// Where a term's wires lie down the layout, in 1/kLayoutScale units: from
// the highest wire of any slice to the lowest. A term whose slices keep
// wide margins above and below draws its wires far from its edges, and a
// view of it must look there. Both are 0 for a layout without wires.
struct TWireBand {
  std::int64_t top = 0;
  std::int64_t bottom = 0;
};

TWireBand WireBand(const TTermLayout& layout);
