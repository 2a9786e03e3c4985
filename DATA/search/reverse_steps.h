#pragma once

// Reverse generators: for a term y, terms x that a rule step of one rule
// family may have turned into y, for the rules whose steps no single
// offered step undoes. They may propose too much; every candidate is
// checked forward before the search takes it.
#include <cstdint>
#include <vector>

#include "grid.h"
#include "predecessors.h"

// Rules 3 and 4: y without one of its columns.
void ReverseInsertedColumns(const TGrid& y, TCandidates& out);
// Rules 20, 21 and 22: the two crosses round a rotated block taken off by
// rule 23, and the columns they stood in with them.
void ReverseRotations(const TGrid& y, TCandidates& out);
// Rules 40, 44 and 52: a bang box of the shape the rule builds taken off.
void ReverseNewBangs(const TGrid& y, TCandidates& out);

// Every way of writing `wires` plain wires as a column of wire cells, top
// to bottom, in a fixed order.
std::vector<std::vector<CellWord>> WireBundlings(std::int32_t wires);

// A bang box of y: the bang at (column, index), the marker cell of every
// column it spans, the close.
struct TBoxTrace {
  std::int32_t bangColumn = -1, bangIndex = -1;
  std::vector<std::int32_t> markers;  // index of the marker in each column between
  std::int32_t closeColumn = -1, closeIndex = -1;
};
// The box whose bang is the cell; false when its marker line does not run
// on, cell edge to cell edge, to a close of the same size.
bool TraceBox(const TGrid& y, std::int32_t column, std::int32_t index, TBoxTrace& box);
