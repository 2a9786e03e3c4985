#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/grid.h"
#include "model/inline_vector.h"
#include "model/region.h"

// The selected block of a grid read in place: one column per span of a
// traced selection, each the cells of that span. A span past its column's
// end reads the missing cells as 0 (ckNone); only such a column is copied,
// padded, into the view's own cells. Valid until the grid changes; Select
// again after every change.
class TBlockView {
 public:
  TBlockView() = default;
  TBlockView(const TGrid& grid, const TSelection& spans) { Select(grid, spans); }
  // The columns point into the view's own cells, which a copy would not move.
  TBlockView(const TBlockView&) = delete;
  TBlockView& operator=(const TBlockView&) = delete;

  // Reads one span of each column. Blocks of a few columns allocate nothing.
  void Select(std::span<const TColumnView> columns, std::span<const CellSpan> spans);
  // The same for the grid's columns from the selection's first on.
  void Select(const TGrid& grid, const TSelection& spans);
  void Clear();

  std::int32_t ColumnCount() const { return static_cast<std::int32_t>(columns_.Size()); }
  bool HasColumn(std::int32_t i) const { return i >= 0 && i < ColumnCount(); }
  TColumnView Column(std::int32_t i) const {
    return HasColumn(i) ? TColumnView(columns_[static_cast<std::size_t>(i)]) : TColumnView();
  }
  CellWord Cell(std::int32_t column, std::int32_t index) const { return Column(column).Get(index); }

  // Wire positions as a grid gives them for its columns.
  std::int32_t LeftWireOffset(std::int32_t column, std::int32_t cells) const {
    return ::LeftWireOffset(Column(column), cells);
  }
  std::int32_t RightWireOffset(std::int32_t column, std::int32_t cells) const {
    return ::RightWireOffset(Column(column), cells);
  }
  TGrid::WireCell CellAtLeftWire(std::int32_t column, std::int32_t position) const {
    return ::CellAtLeftWire(Column(column), position);
  }
  TGrid::WireCell CellAtRightWire(std::int32_t column, std::int32_t position) const;

 private:
  TInlineVector<std::span<const CellWord>, 8> columns_;
  std::vector<CellWord> padded_;
};
