/*
 * Stores the columns of a replacement and fills them from wires, repeated cells, slices of
 * existing columns or identity runs. A rewrite adds columns left to right and pushes cells top to
 * bottom.
 */
#include "rules/rewrite_helpers.h"

#include <algorithm>

TCellColumn& TReplacementColumns::Add() {
  ++count_;
  if (count_ <= kHeldInPlace) return first_[static_cast<std::size_t>(count_ - 1)];
  // Each later column has its own allocation, so references handed out earlier survive when the
  // vector grows. With six held in place, column 6 is more_[0].
  return *more_.emplace_back(std::make_unique<TCellColumn>());
}

const TCellColumn& TReplacementColumns::Column(std::int32_t k) const {
  // An index out of range reads as an empty column, so a splice can ask for one the rewrite never
  // added.
  if (k < 0 || k >= count_) return none_;
  if (k < kHeldInPlace) return first_[static_cast<std::size_t>(k)];
  return *more_[static_cast<std::size_t>(k - kHeldInPlace)];
}

TCellColumn& AddColumn(TReplacement& replacement, std::initializer_list<CellWord> cells) {
  TCellColumn& column = replacement.columns.Add();
  for (const CellWord cell : cells) column.Push(cell);
  return column;
}

void PushWires(TCellColumn& column, std::int32_t count) { PushCopies(column, count, MakeWire(1)); }

void PushCopies(TCellColumn& column, std::int32_t count, CellWord cell) {
  for (std::int32_t i = 0; i < count; ++i) column.Push(cell);
}

void PushCells(TCellColumn& column, TColumnView from, std::int32_t first, std::int32_t end) {
  end = std::min(end, from.Count());
  for (std::int32_t i = std::max(first, 0); i < end; ++i) column.Push(from.Get(i));
}

void PushLeftIdentity(TCellColumn& column, TColumnView from) {
  const auto push = [&column](CellWord cell, std::int32_t count) { PushCopies(column, count, cell); };
  for (const CellWord cell : from.Cells()) ForEachLeftIdentityRun(cell, push);
}

void PushRightIdentity(TCellColumn& column, TColumnView from) {
  const auto push = [&column](CellWord cell, std::int32_t count) { PushCopies(column, count, cell); };
  for (const CellWord cell : from.Cells()) ForEachRightIdentityRun(cell, push);
}
