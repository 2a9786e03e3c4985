#pragma once

// Reverse generators: for a term y, terms x that a rule step of one rule
// family may have turned into y, for the rules whose steps no single
// offered step undoes. They may propose too much; every candidate is
// checked forward before the search takes it.
#include <cstdint>
#include <vector>

#include "model/grid.h"
#include "search/predecessors.h"

// Rules 3 and 4: y without one of its columns.
void ReverseInsertedColumns(const TGrid& y, TCandidates& out);
// Rules 20, 21 and 22 on the cells the region selects: the block between
// two crosses, or between the wires they are when one part has no wires on
// its left, rotated back at a cut, without the columns the crosses stood in.
void ReverseRotations(const TGrid& y, const TRegion& region, TCandidates& out);
// Rules 6 and 7 on the cells the region selects: the identity columns that
// were moved put back, of single wires.
void ReverseMovedIdentity(const TGrid& y, const TRegion& region, TCandidates& out);
// Rules 10, 11, 36 and 37, where y offers the merge or collapse that undoes
// them (12, 13, 39, 38) and it gave z: z without the plain columns it left.
void ReverseSplits(const TGrid& y, const TRuleStep& offered, const TGrid& z, TCandidates& out);
// Rules 40, 44 and 52: a bang box of the shape the rule builds taken off.
void ReverseNewBangs(const TGrid& y, TCandidates& out);

// Every way of writing `wires` plain wires as a column of wire cells, top
// to bottom, in a fixed order.
std::vector<std::vector<CellWord>> WireBundlings(std::int32_t wires);

// How many choices of bundlings one place tries. Each is a true
// predecessor, but their number grows as a power of the columns rebuilt,
// and a chain meets one only where the start's end bundled its wires so;
// single wires, which the rules build, come first.
constexpr std::int32_t kMostBundlingChoices = 64;

// Calls each(choice) with one bundling number below `ways` for each of
// `columns` columns, the first column's varying fastest, at most
// kMostBundlingChoices times.
template <typename Each>
void ForEachBundlingChoice(std::size_t ways, std::size_t columns, Each each) {
  if (ways == 0) return;
  std::vector<std::size_t> choice(columns, 0);
  for (std::int32_t made = 0; made < kMostBundlingChoices; ++made) {
    each(choice);
    std::size_t k = 0;
    while (k < columns && ++choice[k] == ways) choice[k++] = 0;
    if (k == columns) return;
  }
}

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
