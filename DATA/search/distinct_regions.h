#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/grid.h"
#include "model/region.h"

// One region for every distinct set of cells that the regions of the grid
// select, in a fixed order: two regions that select the same cells offer
// the same rules and rewrite alike. Of the regions that select the same
// cells, the first in order of anchor edge, far edge, first cell and end
// cell stands for them all.
std::vector<TRegion> DistinctCellRegions(const TGrid& grid);

// The same list built into `regions` (emptied first), an anchor edge at a
// time. Between anchor edges, and before the list or the walks that build
// it take more room, `mayGoOn` is told the bytes they will then hold; when
// it says no, the list is left unfinished and false is handed back. A wide
// term has some columns squared regions, so a search asks before it builds.
bool DistinctCellRegions(const TGrid& grid, std::vector<TRegion>& regions,
                         const std::function<bool(std::uint64_t bytes)>& mayGoOn);
