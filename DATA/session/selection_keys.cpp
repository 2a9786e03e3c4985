/*
 * Moves a selection by trial: one point is shifted in the asked direction until the region it
 * makes with the anchor traces or the point leaves the grid.
 */
#include "session/selection_keys.h"

#include "model/grid.h"

namespace {
bool Traces(const TGrid& grid, const TSelectionPoints& p) {
  return grid.SelectionOf(grid.RegionFromPoints(p.anchor, p.vertical, p.horizontal)) != nullptr;
}
}  // namespace

std::optional<TSelectionPoints> MovedSelection(const TGrid& grid, const TSelectionPoints& points, TSelectionMove move) {
  if (points.anchor.column < 0) {
    if (grid.Column(0).Count() == 0) return std::nullopt;
    const TCellPoint cell{0, 0};
    return TSelectionPoints{cell, cell, cell};
  }
  // Checked before the column is taken, as the points may come from a wider grid.
  if (points.anchor.column >= grid.ColumnCount()) return std::nullopt;
  const TColumnView anchorColumn = grid.Column(points.anchor.column);
  TSelectionPoints next = points;
  // In an anchor column of 4 cells, kCellDown from cell 1 tries 2, then 3; at 4 it gives none.
  for (;;) {
    switch (move) {
      case TSelectionMove::kCellUp: --next.vertical.cell; break;
      case TSelectionMove::kCellDown: ++next.vertical.cell; break;
      case TSelectionMove::kColumnLeft: --next.horizontal.column; break;
      case TSelectionMove::kColumnRight: ++next.horizontal.column; break;
    }
    if (next.vertical.cell < 0 || next.vertical.cell >= anchorColumn.Count()) return std::nullopt;
    if (next.horizontal.column < 0 || next.horizontal.column >= grid.ColumnCount()) return std::nullopt;
    if (Traces(grid, next)) return next;
  }
}
