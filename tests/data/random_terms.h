#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/grid.h"
#include "model/term_arity.h"

// Seeded random terms whose columns meet: every column's right arity equals
// the next column's left arity. Wires are tracked by what they carry (a
// plain wire, a bang box's marker line, a k or an l line), so that markers
// run on to their close and brackets to their L, and boxes nest.
struct TTermLimits {
  std::int32_t maxColumns = 5;
  std::int32_t maxWires = 7;  // on any column edge
  // Without them a term holds only wires, crosses, forks, joins, nu, omega,
  // atoms and boxes; the random draws stay the same either way.
  bool bangsAndBrackets = true;
  // The widest bundle one cell takes from its left (at most 9, so that every
  // count has one digit), and the most wires a term starts from.
  std::int32_t maxBundle = 3;
  std::int32_t maxStartWires = 3;
};

// Replaces the grid's columns by a random term; the cells are exactly what
// reading the term's text gives, so the text reads back unchanged.
void MakeRandomTerm(TGrid& grid, std::mt19937& random, const TTermLimits& limits = {});

// The left-hand side of some rule (a fixed block such as x-.-x or a bang
// box around a cross), with random terms of as many columns stacked above
// and below it, so that the rules meet their shapes in varied places.
// Sites are numbered from 0 to RuleSiteCount() - 1.
std::int32_t RuleSiteCount();
void MakeRandomRuleSite(TGrid& grid, std::mt19937& random, std::int32_t site, const TTermLimits& limits = {});
// The same around a block given as text.
void MakeRandomTermAround(TGrid& grid, std::mt19937& random, std::string_view block, const TTermLimits& limits = {});

// Rule 45's left-hand side S!T as a whole term: a column of single wires
// over a bang and single wires below it, then columns of a random block S
// above the box's marker and random contents T below it, then S's wires
// over the close and T's wires below it, again single wires. S has at least
// one wire on every column edge and no column of it starts with a cell
// without left wires, so that a region from the bang's column takes in the
// whole term. S and T draw their cells as random terms do (boxes and
// brackets nest inside them), within limits.maxWires wires each.
struct TBlockAboveBox {
  std::string text;
  // Some column of S ends with a cell that has no left wires, lying on the
  // box's marker: once S is inside the box, such a cell is as much the
  // contents' first cell as S's last.
  bool sourceAboveMarker = false;
};
TBlockAboveBox RandomBlockAboveBox(std::mt19937& random, const TTermLimits& limits = {});

// A diagonal of equal crosses, one per column, stepping down or up by one
// wire per column: the left-hand side of rule 12 or 13, as text. The wires
// beside the crosses come in bundles: now and then there is one wire more
// beside them, held with others in a wider cell so that each column still
// has one cell per column of the staircase. Crosses move bundles of 1 to
// maxCount wires; the staircase has minColumns (at least 2) to maxColumns
// columns.
std::string RandomStaircase(std::mt19937& random, std::int32_t minColumns, std::int32_t maxColumns,
                            std::int32_t maxCount);

// The shape with every capital from A to J replaced by a width from 1 to
// maxWidth (at most 9), the same wherever the capital recurs.
std::string FillWidths(std::string_view shape, std::mt19937& random, std::int32_t maxWidth);

// Every region of the grid, traceable or not, in both directions.
std::vector<TRegion> AllRegions(const TGrid& grid);

// Every column's right arity equals the next column's left arity.
inline bool WiresMeet(const TGrid& grid) { return !FirstWireGap(grid); }
