#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cell_word.h"
#include "model/column_view.h"
#include "model/region.h"
#include "model/text_user.h"

// A term, as a value: columns of cell words, left to right, each listing
// its cells top to bottom. The right side of column i meets the left side
// of column i + 1. The cells of all columns lie in one vector, column after
// column, so that a copy is a copy of two vectors. How a term is drawn is
// the drawing's (TTermLayout), made from the term and never kept in it.
class TGrid {
 public:
  explicit TGrid();
  TGrid(const TGrid& other);
  TGrid(TGrid&& other) noexcept;
  TGrid& operator=(const TGrid& other);
  TGrid& operator=(TGrid&& other) noexcept;

  // The same columns holding the same cells. The text table gives a text
  // one word while any grid uses it, so equal cells mean equal texts.
  bool operator==(const TGrid& other) const {
    return columnEnds_ == other.columnEnds_ && cells_ == other.cells_;
  }

  // The text notation.
  void Parse(std::string_view text);
  std::string ToText() const;
  // Takes the source's cells.
  void CopyFrom(const TGrid& source);

  // Columns. A column that is not there reads as empty.
  std::int32_t ColumnCount() const { return static_cast<std::int32_t>(columnEnds_.size()); }
  bool HasColumn(std::int32_t i) const { return i >= 0 && i < ColumnCount(); }
  TColumnView Column(std::int32_t i) const {
    if (!HasColumn(i)) return {};
    const std::int32_t start = ColumnStart(i);
    return TColumnView(std::span<const CellWord>(cells_).subspan(
        static_cast<std::size_t>(start), static_cast<std::size_t>(columnEnds_[static_cast<std::size_t>(i)] - start)));
  }
  CellWord Cell(std::int32_t column, std::int32_t index) const { return Column(column).Get(index); }
  void AppendColumn(std::span<const CellWord> cells = {});
  void DeleteColumn(std::int32_t i);
  // Cells first to end - 1 of a column (clipped to it) give way to cells.
  void ReplaceCells(std::int32_t column, std::int32_t first, std::int32_t end, std::span<const CellWord> cells);
  void PushCell(std::int32_t column, CellWord cell);
  // Writing leaves them out, so a term that is to read back as itself ends
  // at its last cell.
  void DropEmptyColumnsAtEnd();
  // For a term written from another's columns: the other's first `columns`
  // columns in place of this grid's, with room for all of its cells; then
  // its columns from `first` on, after this grid's.
  void TakeLeadingColumns(const TGrid& source, std::int32_t columns);
  void AppendColumnsFrom(const TGrid& source, std::int32_t first);
  // A last column of count cells for the caller to write, valid until the
  // grid changes.
  std::span<CellWord> AppendColumnCells(std::int32_t count);
  // Every cell, column after column, with those of a column still being
  // read; the text table keeps their texts.
  std::span<const CellWord> AllCells() const { return cells_; }

  // Region tracing.
  std::int32_t LeftWireOffset(std::int32_t column, std::int32_t cells) const;
  std::int32_t RightWireOffset(std::int32_t column, std::int32_t cells) const;
  struct WireCell {
    std::int32_t index;
    bool aligned;
  };
  WireCell CellAtLeftWire(std::int32_t column, std::int32_t position) const;
  WireCell CellAtRightWire(std::int32_t column, std::int32_t position) const;
  TRegion RegionFromPoints(TCellPoint anchor, TCellPoint vertical, TCellPoint horizontal,
                           TRegion previous = {}) const;
  bool PointsFromRegion(const TRegion& region, TCellPoint& anchor, TCellPoint& vertical,
                        TCellPoint& horizontal) const;
  std::unique_ptr<TSelection> SelectionOf(const TRegion& region) const;
  // The same selection as a value, for callers that trace often.
  std::optional<TSelection> TraceSelection(const TRegion& region) const;
  // The same into spans held in place; false where there is no selection.
  bool TraceSelection(const TRegion& region, TInlineSelection& spans) const;
  std::unique_ptr<TGrid> ExtractSelection(const TSelection* selection) const;
  bool RegionContains(const TRegion& inner, const TRegion& outer) const;


 private:
  void FreeContents();
  std::int32_t ColumnStart(std::int32_t i) const { return i == 0 ? 0 : columnEnds_[static_cast<std::size_t>(i - 1)]; }
  // Cells that lie in this grid's own vector, which inserting may move.
  bool OwnCells(std::span<const CellWord> cells) const {
    return !cells.empty() && cells.data() >= cells_.data() && cells.data() < cells_.data() + cells_.size();
  }
  template <typename SpanList>
  bool TraceAcross(const TRegion& region, std::int32_t& top, std::int32_t& bottom, SpanList* spans) const;
  template <typename SpanList>
  bool TraceSpans(const TRegion& region, SpanList& spans) const;

  std::vector<CellWord> cells_;
  // One past the last cell of each column, in cells_.
  std::vector<std::int32_t> columnEnds_;
  // Last, so that the grid's cells are there before the table can see it.
  TTextUser textUser_;
};

// Equal terms hash equal: the hash is over the column ends and the cells.
std::size_t TermHash(const TGrid& term) noexcept;

template <>
struct std::hash<TGrid> {
  std::size_t operator()(const TGrid& term) const noexcept { return TermHash(term); }
};

std::string CellToText(CellWord word);

// The walks along one column's side that a grid makes for its columns, for
// any view of cells.
std::int32_t LeftWireOffset(TColumnView column, std::int32_t cells);
std::int32_t RightWireOffset(TColumnView column, std::int32_t cells);
TGrid::WireCell CellAtLeftWire(TColumnView column, std::int32_t position);
TGrid::WireCell CellAtRightWire(TColumnView column, std::int32_t position);
// One column of a region's tracing: the cells top to bottom of `from` carried
// to the next column along the wires, rightwards (`to` right of `from`) or
// leftwards; false where an edge would cut through a cell.
bool CarrySpanRight(TColumnView from, TColumnView to, std::int32_t& top, std::int32_t& bottom);
bool CarrySpanLeft(TColumnView from, TColumnView to, std::int32_t& top, std::int32_t& bottom);
