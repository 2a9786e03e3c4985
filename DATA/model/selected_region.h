#pragma once

#include <optional>

#include "model/grid.h"
#include "model/region.h"

// A region of a term with its cells traced, once, for everything that reads
// a selection: the rule menu's offer tests, the highlight, Show Changes.
struct TSelectedRegion {
  TRegion region;
  std::optional<TSelection> traced;  // none where the region does not trace

  static TSelectedRegion Of(const TGrid& grid, const TRegion& region) { return {region, grid.TraceSelection(region)}; }

  // Whether the traced cells hold the cell at `point`, as the region of that
  // one cell would lie inside this one.
  bool Holds(TCellPoint point) const {
    if (!traced || point.column < traced->firstColumn || point.column > traced->LastColumn()) return false;
    const CellSpan span = traced->SpanOf(point.column);
    return SpanFirst(span) <= point.cell && point.cell < SpanEnd(span);
  }
};
