/*
 * Tries each pair of distinct column boundaries with every non-empty run of cells beside the
 * anchor, and keeps the first region found for each distinct selection. Selections that are empty
 * or reach outside the grid are dropped before they are keyed. The nested loops alone fix the
 * order of the result, as the hash set only tells whether a selection was met before.
 */
#include "successors.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace {

// What ApplicableRules asks of a region before it tests any rule.
bool SelectsCells(const TGrid& grid, const TRegion& region, const TSelection& selection) {
  if (selection.Count() == 0 || region.firstCell >= region.endCell) return false;
  for (std::int32_t c = selection.firstColumn; c <= selection.LastColumn(); ++c)
    if (!grid.HasColumn(c) || SpanEnd(selection.SpanOf(c)) > grid.Column(c).Count()) return false;
  return true;
}

}  // namespace

std::vector<TRegion> DistinctCellRegions(const TGrid& grid) {
  std::vector<TRegion> regions;
  std::unordered_set<std::string> seen;
  std::string key;
  const std::int32_t columns = grid.ColumnCount();
  for (std::int32_t anchor = 0; anchor <= columns; ++anchor) {
    for (std::int32_t far = 0; far <= columns; ++far) {
      if (anchor == far) continue;
      // The cells counted are those of the column next to the anchor on the far side: from
      // boundary 1 rightwards column 1, from boundary 3 leftwards column 2.
      const std::int32_t cells = grid.Column(anchor < far ? anchor : anchor - 1).Count();
      for (std::int32_t first = 0; first < cells; ++first) {
        for (std::int32_t end = first + 1; end <= cells; ++end) {
          const TRegion region{anchor, far, first, end};
          const std::unique_ptr<TSelection> selection = grid.SelectionOf(region);
          if (!selection || !SelectsCells(grid, region, *selection)) continue;
          // The key holds only the selected cells, not the anchor's side, so regions traced from
          // either end can collapse into one.
          key.assign(reinterpret_cast<const char*>(&selection->firstColumn), sizeof(selection->firstColumn));
          for (std::int32_t i = 0; i < selection->Count(); ++i) {
            const CellSpan span = selection->Get(i);
            key.append(reinterpret_cast<const char*>(&span), sizeof(span));
          }
          if (seen.insert(key).second) regions.push_back(region);
        }
      }
    }
  }
  return regions;
}
