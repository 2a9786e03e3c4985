/*
 * Answers the questions that offer tests ask about a selected block: whether its outer edges are
 * plain, what arities a run of cells adds up to, and which kinds of cell a column holds. The
 * constructor works out both edge flags once, and the other methods read the cells through the
 * view on each call. Ranges are half-open and cut to the column's cells.
 */
#include "rules/selected_block.h"

#include <algorithm>

namespace {

// One cell other than a wire makes the side not plain; a side with no cells counts as plain.
bool SidePlain(const TVec& identity) {
  for (std::int32_t i = 0; i < identity.Count(); ++i)
    if (CellKind(identity.Get(i)) != ckWire) return false;
  return true;
}

bool LeftSidePlain(const TBlockView& cells, std::int32_t column) {
  TVec identity;
  for (const CellWord cell : cells.Column(column).Cells()) AppendLeftIdentity(identity, cell);
  return SidePlain(identity);
}

bool RightSidePlain(const TBlockView& cells, std::int32_t column) {
  TVec identity;
  for (const CellWord cell : cells.Column(column).Cells()) AppendRightIdentity(identity, cell);
  return SidePlain(identity);
}

}  // namespace

TSelectedBlock::TSelectedBlock(const TGrid& g, const TSelection& s, const TBlockView& c)
    : grid(g), selection(s), cells(c) {
  // Without columns there is no first or last one to read, and both edge flags keep their default
  // of true.
  if (Columns() == 0) return;
  leftEdgePlain = LeftSidePlain(cells, 0);
  rightEdgePlain = RightSidePlain(cells, Last());
}

std::int32_t TSelectedBlock::CellCount(std::int32_t column) const { return cells.Column(column).Count(); }

std::int32_t TSelectedBlock::LeftTotal(std::int32_t column, std::int32_t from, std::int32_t to) const {
  std::int32_t sum = 0;
  // The default end kToEnd is cut to the cell count here: in a column of three cells, from = 1
  // adds cells 1 and 2. A range past the end gives 0.
  for (std::int32_t i = std::max(from, 0); i < std::min(to, CellCount(column)); ++i) sum += LeftOf(column, i);
  return sum;
}

std::int32_t TSelectedBlock::RightTotal(std::int32_t column, std::int32_t from, std::int32_t to) const {
  std::int32_t sum = 0;
  for (std::int32_t i = std::max(from, 0); i < std::min(to, CellCount(column)); ++i) sum += RightOf(column, i);
  return sum;
}

bool TSelectedBlock::AllAre(std::int32_t column, std::uint32_t kind, std::int32_t from, std::int32_t to) const {
  // An empty range passes, so a test that needs cells to be present must check the count itself.
  for (std::int32_t i = std::max(from, 0); i < std::min(to, CellCount(column)); ++i)
    if (!Is(column, i, kind)) return false;
  return true;
}

std::int32_t TSelectedBlock::Find(std::int32_t column, std::uint32_t kind) const {
  for (std::int32_t i = 0; i < CellCount(column); ++i)
    if (Is(column, i, kind)) return i;
  return -1;
}
