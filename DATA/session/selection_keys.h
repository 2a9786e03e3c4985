#pragma once

#include <optional>

#include "model/region.h"

class TGrid;

// Growing or shrinking a selection from the keyboard: the anchor stays,
// the vertical point moves by a cell of the anchor column and the
// horizontal point by a column, as a drag of the mouse would move them.
enum class TSelectionMove { kCellUp, kCellDown, kColumnLeft, kColumnRight };

struct TSelectionPoints {
  TCellPoint anchor;
  TCellPoint vertical;
  TCellPoint horizontal;
  bool operator==(const TSelectionPoints&) const = default;
};

// The points one move further that make a region which traces, passing
// over positions whose region would cut a cell; none at the grid's edge.
// Without a selection (anchor column -1) the first cell of the term.
std::optional<TSelectionPoints> MovedSelection(const TGrid& grid, const TSelectionPoints& points, TSelectionMove move);
