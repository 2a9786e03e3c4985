#include "successors.h"

#include <memory>
#include <set>

std::vector<TRegion> DistinctCellRegions(const TGrid& grid) {
  std::vector<TRegion> regions;
  std::set<std::vector<std::uint32_t>> seen;
  std::vector<std::uint32_t> key;
  const std::int32_t columns = grid.ColumnCount();
  for (std::int32_t anchor = 0; anchor <= columns; ++anchor) {
    for (std::int32_t far = 0; far <= columns; ++far) {
      if (anchor == far) continue;
      const std::int32_t cells = grid.Column(anchor < far ? anchor : anchor - 1).Count();
      for (std::int32_t first = 0; first < cells; ++first) {
        for (std::int32_t end = first + 1; end <= cells; ++end) {
          const TRegion region{anchor, far, first, end};
          if (!RegionSelectsCells(grid, region)) continue;
          const std::unique_ptr<TSelection> selection = grid.SelectionOf(region);
          key.assign({static_cast<std::uint32_t>(selection->firstColumn)});
          for (std::int32_t i = 0; i < selection->Count(); ++i) key.push_back(selection->Get(i));
          if (seen.insert(key).second) regions.push_back(region);
        }
      }
    }
  }
  return regions;
}
