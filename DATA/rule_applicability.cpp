// Which rules the popup offers for a region: pattern tests on the selected
// block, run in menu order.
#include "rule_applicability.h"

#include <algorithm>

#include "rule_applicability_block.h"
#include "rule_catalogue.h"

namespace {

bool SidePlain(const TVec& identity) {
  for (std::int32_t i = 0; i < identity.Count(); ++i)
    if (CellKind(identity.Get(i)) != ckWire) return false;
  return true;
}

// Builds the left identity column of each cell and accepts the side only if all of them consist of
// plain wires. A column that does not exist counts as plain.
bool LeftSidePlain(const TGrid& cells, std::int32_t column) {
  const TVec* c = cells.Column(column);
  for (std::int32_t i = 0; c && i < c->Count(); ++i)
    if (!SidePlain(*LeftIdentityColumn(c->Get(i)))) return false;
  return true;
}

bool RightSidePlain(const TGrid& cells, std::int32_t column) {
  const TVec* c = cells.Column(column);
  for (std::int32_t i = 0; c && i < c->Count(); ++i)
    if (!SidePlain(*RightIdentityColumn(c->Get(i)))) return false;
  return true;
}

// The rules rewrite selected cells in place, so a selection must name at
// least one column, cells of the anchor column, and no cell past the end of
// its column.
bool SelectsCells(const TGrid& grid, const TRegion& region, const TSelection& selection) {
  // The region's own cell range is tested apart from the spans, because a selection can have
  // columns while the region's range is empty.
  if (selection.Count() == 0 || region.firstCell >= region.endCell) return false;
  for (std::int32_t c = selection.firstColumn; c <= selection.LastColumn(); ++c) {
    const TVec* column = grid.Column(c);
    // The span's end is exclusive: in a column of 4 cells an end of 4 passes and an end of 5 is
    // refused.
    if (!column || SpanEnd(selection.SpanOf(c)) > column->Count()) return false;
  }
  return true;
}

// Behind the term's last column, a column of no wires would be an empty
// column at the end of the term, which its text does not keep.
bool AddsEmptyLastColumn(const TSelectedBlock& b) {
  // Only a selection that reaches the grid's last column is at risk; anywhere else the inserted
  // column has others behind it.
  const std::int32_t last = b.selection.LastColumn();
  if (last != b.grid.ColumnCount() - 1) return false;
  // This takes the whole column of the grid, not just the selected cells. The dereference relies
  // on SelectsCells having found every selected column before the tests run.
  const TVec& column = *b.grid.Column(last);
  for (std::int32_t i = 0; i < column.Count(); ++i)
    if (RightArity(column.Get(i)) > 0) return false;
  return true;
}

void OfferColumnInsertions(const TSelectedBlock& b, TVec& rules) {
  rules.Push(3);
  if (!AddsEmptyLastColumn(b)) rules.Push(4);
}

// Separators go into the same list as the rules and are pushed whether or not the tests around
// them offer anything. When an edge is not plain, the second, third and fourth separators
// therefore follow one another directly.
void OfferSeparator(const TSelectedBlock&, TVec& rules) { rules.Push(kSeparatorRule); }

void OfferManual(const TSelectedBlock&, TVec& rules) { rules.Push(kManualRule); }

// One row may push no number, one or several, so the order of the menu is the order of the rows
// together with the order of the pushes inside each test.
struct TTableRow {
  // When set, the row is skipped unless both outer sides of the block consist of plain wires.
  bool needsPlainEdges;
  RuleTest offer;
};

// The tests in menu order.
constexpr TTableRow kTable[] = {
    {false, OfferColumnInsertions},          // 3, 4
    {false, OfferColumnDeletion},            // 5
    {false, OfferSeparator},
    {false, OfferIdentityToFront},           // 6
    {false, OfferIdentityToBack},            // 7
    {true, OfferCrossRight},                 // 8
    {true, OfferCrossLeft},                  // 9
    {true, OfferCrossSplits},                // 10, 11
    {false, OfferCrossMerges},               // 12, 13
    {true, OfferBraids},                     // 14, 15
    {true, OfferCrossCancel},                // 16
    {true, OfferCrossPair},                  // 17
    {true, OfferWireAbsorption},             // 18, 19
    {true, OfferBlockRotations},             // 20, or 21 and 22
    {true, OfferOuterCrossRemoval},          // 23
    {false, OfferSeparator},
    {true, OfferForkCellSwaps},              // 24, 25
    {true, OfferJoinCellSwaps},              // 26, 27
    {true, OfferForkJoinToJoinFork},         // 28, 29
    {true, OfferJoinForkToPairs},            // 30, 31
    {true, OfferForkOmegaAbove},             // 55
    {true, OfferForkOmegaBelow},             // 57
    {true, OfferNuJoinBelow},                // 58
    {true, OfferNuJoinAbove},                // 56
    {true, OfferWireToForkOrJoin},           // 59, 60, 61, 62
    {true, OfferCrossDrops},                 // 32, 33
    {true, OfferCrossAfterFork},             // 34
    {true, OfferCrossBeforeJoin},            // 35
    {true, OfferJoinExpansion},              // 36
    {true, OfferForkExpansion},              // 37
    {true, OfferForkCollapse},               // 38
    {true, OfferJoinCollapse},               // 39
    {false, OfferSeparator},
    {true, OfferBangResize},                 // 41, 42
    {true, OfferEnclosure},                  // 40
    {true, OfferBangCrossRemoval},           // 43
    {true, OfferBangCrossIntroduction},      // 44
    {true, OfferBangExtension},              // 45
    {true, OfferBangRetraction},             // 46
    {true, OfferNestedBangCrossing},         // 47, 48
    {false, OfferSeparator},
    {false, OfferForkJoinRemoval},           // 49
    {false, OfferForkJoinIntroduction},      // 50
    {false, OfferNuOmegaRemoval},            // 63
    {false, OfferBangJoinForkRemoval},       // 51
    {false, OfferBangJoinForkIntroduction},  // 52
    {false, OfferSeparator},
    {false, OfferManual},
};

}  // namespace

// The two flags are worked out once here, since many rows depend on them. In a block of one column
// both are taken from that same column, its left side and its right side.
TSelectedBlock::TSelectedBlock(const TGrid& g, const TSelection& s, const TGrid& c)
    : grid(g), selection(s), cells(c) {
  if (Columns() == 0) return;
  leftEdgePlain = LeftSidePlain(cells, 0);
  rightEdgePlain = RightSidePlain(cells, Last());
}

// A missing column counts as having 0 cells, which lets the sums and searches below run on any
// column number without a check of their own.
std::int32_t TSelectedBlock::CellCount(std::int32_t column) const {
  const TVec* c = cells.Column(column);
  return c ? c->Count() : 0;
}

// Adds the left wires of the cells from "from" up to but not including "to", cut to the cells that
// exist: with 3 cells, the range -1 to 10 adds cells 0, 1 and 2. An empty range gives 0.
std::int32_t TSelectedBlock::LeftTotal(std::int32_t column, std::int32_t from, std::int32_t to) const {
  std::int32_t sum = 0;
  for (std::int32_t i = std::max(from, 0); i < std::min(to, CellCount(column)); ++i) sum += LeftOf(column, i);
  return sum;
}

std::int32_t TSelectedBlock::RightTotal(std::int32_t column, std::int32_t from, std::int32_t to) const {
  std::int32_t sum = 0;
  for (std::int32_t i = std::max(from, 0); i < std::min(to, CellCount(column)); ++i) sum += RightOf(column, i);
  return sum;
}

// An empty range is true, so a test that needs a cell to be present must also check CellCount or
// the number of wires.
bool TSelectedBlock::AllAre(std::int32_t column, std::uint32_t kind, std::int32_t from, std::int32_t to) const {
  for (std::int32_t i = std::max(from, 0); i < std::min(to, CellCount(column)); ++i)
    if (!Is(column, i, kind)) return false;
  return true;
}

// Returns the topmost match. Callers must test for -1 before using the result as a cell index.
std::int32_t TSelectedBlock::Find(std::int32_t column, std::uint32_t kind) const {
  for (std::int32_t i = 0; i < CellCount(column); ++i)
    if (Is(column, i, kind)) return i;
  return -1;
}

// Appends to the list without clearing it, so the caller passes an empty one to get only this
// region's rules.
void ApplicableRules(const TGrid& grid, TVec& rules, const TRegion& region) {
  const std::unique_ptr<TSelection> selection = grid.SelectionOf(region);
  if (!selection || !SelectsCells(grid, region, *selection)) {
    // Without usable cells the pattern tests cannot run, so the manual rule is the only one
    // offered.
    rules.Push(kManualRule);
    return;
  }
  // The tests see the selected cells as a grid of their own, with columns counted from 0, while
  // the full grid stays at hand for questions about position.
  const std::unique_ptr<TGrid> cells = grid.ExtractSelection(selection.get());
  const TSelectedBlock block(grid, *selection, *cells);
  const bool plain = block.leftEdgePlain && block.rightEdgePlain;
  for (const TTableRow& row : kTable)
    if (plain || !row.needsPlainEdges) row.offer(block, rules);
}

// Applies the same gate as ApplicableRules but runs none of the pattern tests.
bool RegionSelectsCells(const TGrid& grid, const TRegion& region) {
  const std::unique_ptr<TSelection> selection = grid.SelectionOf(region);
  return selection && SelectsCells(grid, region, *selection);
}

bool RuleIsOffered(const TGrid& grid, std::int32_t rule, const TRegion& region) {
  // The separator does appear in the list built below, so without this line it would be reported
  // as a rule that can be applied.
  if (rule == kSeparatorRule) return false;
  TVec rules;
  // Runs the complete set of tests for the region, so the answer always agrees with the menu. The
  // manual rule is found for every region, as both paths of ApplicableRules push it.
  ApplicableRules(grid, rules, region);
  for (std::int32_t i = 0; i < rules.Count(); ++i)
    if (static_cast<std::int32_t>(rules.Get(i)) == rule) return true;
  return false;
}
