#include "rewrite_helpers.h"

#include <algorithm>

TVec& AddColumn(TReplacement& replacement, std::initializer_list<CellWord> cells) {
  TVec& column = replacement.columns.emplace_back();
  for (const CellWord cell : cells) column.Push(cell);
  return column;
}

void PushWires(TVec& column, std::int32_t count) { PushCopies(column, count, MakeWire(1)); }

void PushCopies(TVec& column, std::int32_t count, CellWord cell) {
  for (std::int32_t i = 0; i < count; ++i) column.Push(cell);
}

void PushCells(TVec& column, TColumnView from, std::int32_t first, std::int32_t end) {
  end = std::min(end, from.Count());
  for (std::int32_t i = std::max(first, 0); i < end; ++i) column.Push(from.Get(i));
}

void PushLeftIdentity(TVec& column, TColumnView from) {
  for (const CellWord cell : from.Cells()) AppendLeftIdentity(column, cell);
}

void PushRightIdentity(TVec& column, TColumnView from) {
  for (const CellWord cell : from.Cells()) AppendRightIdentity(column, cell);
}
