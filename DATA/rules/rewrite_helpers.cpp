#include "rewrite_helpers.h"

#include <algorithm>

#include "grid.h"

std::int32_t CellCount(const TGrid& grid, std::int32_t column) {
  return grid.Column(column).Count();
}

std::int32_t TotalLeftArity(const TGrid& grid, std::int32_t column) {
  return grid.LeftWireOffset(column, CellCount(grid, column));
}

std::int32_t TotalRightArity(const TGrid& grid, std::int32_t column) {
  return grid.RightWireOffset(column, CellCount(grid, column));
}

bool IsIdentityColumn(const TGrid& grid, std::int32_t column) {
  for (std::int32_t i = 0; i < CellCount(grid, column); ++i) {
    const std::uint32_t kind = CellKind(grid.Cell(column, i));
    if (kind != ckWire && kind != ckBlank) return false;
  }
  return true;
}

TVec& AddColumn(TReplacement& replacement, std::initializer_list<CellWord> cells) {
  TVec& column = replacement.columns.emplace_back();
  for (const CellWord cell : cells) column.Push(cell);
  return column;
}

void PushWires(TVec& column, std::int32_t count) { PushCopies(column, count, MakeWire(1)); }

void PushCopies(TVec& column, std::int32_t count, CellWord cell) {
  for (std::int32_t i = 0; i < count; ++i) column.Push(cell);
}

void PushCells(TVec& column, const TGrid& grid, std::int32_t from, std::int32_t first,
               std::int32_t end) {
  end = std::min(end, CellCount(grid, from));
  for (std::int32_t i = std::max(first, 0); i < end; ++i) column.Push(grid.Cell(from, i));
}

void PushRotated(TVec& column, const TGrid& grid, std::int32_t from, std::int32_t first) {
  PushCells(column, grid, from, first, CellCount(grid, from));
  PushCells(column, grid, from, 0, first);
}

void PushLeftIdentity(TVec& column, const TGrid& grid, std::int32_t from) {
  for (const CellWord cell : grid.Column(from).Cells()) AppendLeftIdentity(column, cell);
}

void PushRightIdentity(TVec& column, const TGrid& grid, std::int32_t from) {
  for (const CellWord cell : grid.Column(from).Cells()) AppendRightIdentity(column, cell);
}
