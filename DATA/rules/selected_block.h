#pragma once

#include <cstdint>
#include <limits>

#include "rules/block_view.h"
#include "model/grid.h"
#include "model/region.h"
#include "model/tvec.h"

// The selected block as the applicability tests see it: the grid, the traced
// selection and a view of the selected cells, one column per selected
// column. Cells past a column's end read as 0 (ckNone), which fails every
// kind test.
class TSelectedBlock {
 public:
  TSelectedBlock(const TGrid& grid, const TSelection& selection, const TBlockView& cells);

  const TGrid& grid;
  const TSelection& selection;
  const TBlockView& cells;
  // No bang-box marker line and no k/l boundary crosses the block's edge.
  bool leftEdgePlain = true;
  bool rightEdgePlain = true;
  // The notation writes a count with one digit. A rule is offered only
  // where every count its rewrite builds can be written; otherwise the term
  // it makes would not read back from its text (or, past 15, not fit the
  // cell). Wide blocks are fine as long as the counts built stay small.
  static constexpr std::int32_t kLargestWrittenCount = 9;
  static bool Writable(std::int32_t count) { return count <= kLargestWrittenCount; }

  std::int32_t Columns() const { return cells.ColumnCount(); }
  std::int32_t Last() const { return Columns() - 1; }
  std::int32_t CellCount(std::int32_t column) const;
  CellWord Cell(std::int32_t column, std::int32_t index) const { return cells.Cell(column, index); }
  bool Is(std::int32_t column, std::int32_t index, std::uint32_t kind) const {
    return CellKind(Cell(column, index)) == kind;
  }
  std::int32_t Count1(std::int32_t column, std::int32_t index) const {
    return static_cast<std::int32_t>(CellCount1(Cell(column, index)));
  }
  std::int32_t Count2(std::int32_t column, std::int32_t index) const {
    return static_cast<std::int32_t>(CellCount2(Cell(column, index)));
  }
  std::int32_t LeftOf(std::int32_t column, std::int32_t index) const { return LeftArity(Cell(column, index)); }
  std::int32_t RightOf(std::int32_t column, std::int32_t index) const { return RightArity(Cell(column, index)); }

  static constexpr std::int32_t kToEnd = std::numeric_limits<std::int32_t>::max();
  // Total arity of the cells from index `from` up to (not including) `to`.
  std::int32_t LeftTotal(std::int32_t column, std::int32_t from = 0, std::int32_t to = kToEnd) const;
  std::int32_t RightTotal(std::int32_t column, std::int32_t from = 0, std::int32_t to = kToEnd) const;
  // Every cell from `from` up to `to` is of the kind (true for no cells).
  bool AllAre(std::int32_t column, std::uint32_t kind, std::int32_t from = 0, std::int32_t to = kToEnd) const;
  // Every cell from `from` on is a ckWire, and together they carry `wires`.
  bool WiresFrom(std::int32_t column, std::int32_t from, std::int32_t wires) const {
    return AllAre(column, ckWire, from) && LeftTotal(column, from) == wires;
  }
  // The first cell of the kind in the column, or -1.
  std::int32_t Find(std::int32_t column, std::uint32_t kind) const;
};
