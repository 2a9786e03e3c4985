// Applicability of the rules on forks, joins, nu and omega.
#include <vector>

#include "rule_applicability_block.h"

namespace {

// Matches a selected block against the shapes that the fork, join, nu and omega rules rewrite, and
// appends the number of each rule that fits to rules. The Offer functions only read the block and
// don't depend on one another; one that finds no match leaves rules as it was. They look at the
// number of columns and the kinds of the cells, then at the widths, mostly against one width n or
// m read from a fork or a join. The two collapse tests go further and follow bundle widths from
// column to column through a triangle of crosses.
bool OneCellEach(const TSelectedBlock& b) { return b.CellCount(0) == 1 && b.CellCount(1) == 1; }

// The column count is tested first, so a block of one column is never asked for its column 1.
// OneCellEach lacks that test, so its callers check Columns() before it.
bool TwoColumns(const TSelectedBlock& b, std::int32_t cells0, std::int32_t cells1) {
  return b.Columns() == 2 && b.CellCount(0) == cells0 && b.CellCount(1) == cells1;
}

// The width is compared on the left side only, so a join that gives n wires has to be asked for
// with 2 * n.
bool Is(const TSelectedBlock& b, std::int32_t column, std::int32_t index, std::uint32_t kind,
        std::int32_t leftArity) {
  return b.Is(column, index, kind) && b.LeftOf(column, index) == leftArity;
}

// The bundles of a column's side, top to bottom: each wire cell as one,
// each cross as its two bundles (on the right side in swapped order).
void AddBundles(const TSelectedBlock& b, std::int32_t column, std::int32_t index, bool rightSide,
                std::vector<std::int32_t>& bundles) {
  if (!b.Is(column, index, ckCross)) {
    bundles.push_back(b.LeftOf(column, index));
    return;
  }
  // A cross with counts 2 and 3 adds 2, 3 on its left side and 3, 2 on its right.
  const std::int32_t c1 = b.Count1(column, index), c2 = b.Count2(column, index);
  bundles.push_back(rightSide ? c2 : c1);
  bundles.push_back(rightSide ? c1 : c2);
}

// Column `column` is `wires` wires, `crosses` crosses, `wires` wires and
// nothing else: the triangle that expanding a fork or a join builds.
bool CrossTriangleColumn(const TSelectedBlock& b, std::int32_t column, std::int32_t wires, std::int32_t crosses,
                         std::vector<std::int32_t>& left, std::vector<std::int32_t>& right) {
  // The exact count keeps j in range below and rules out extra cells. The bundles are appended, so
  // left and right must come in empty; after a false result they may be partly filled.
  if (b.CellCount(column) != 2 * wires + crosses) return false;
  for (std::int32_t j = 0; j < 2 * wires + crosses; ++j) {
    const bool cross = j >= wires && j < wires + crosses;
    if (!b.Is(column, j, cross ? ckCross : ckWire)) return false;
    AddBundles(b, column, j, false, left);
    AddBundles(b, column, j, true, right);
  }
  return true;
}

}  // namespace

void OfferForkCellSwaps(const TSelectedBlock& b, TVec& rules) {
  if (!TwoColumns(b, 1, 2) || !b.Is(0, 0, ckFork)) return;
  const std::int32_t n = b.LeftOf(0, 0);
  if (Is(b, 1, 0, ckWire, n) && Is(b, 1, 1, ckFork, n)) rules.Push(24);
  if (Is(b, 1, 0, ckFork, n) && Is(b, 1, 1, ckWire, n)) rules.Push(25);
}

void OfferJoinCellSwaps(const TSelectedBlock& b, TVec& rules) {
  if (!TwoColumns(b, 2, 1) || !b.Is(1, 0, ckJoin)) return;
  // For joins the common width is read on the right side, where a join has n wires, and the lambda
  // compares right sides too.
  const std::int32_t n = b.RightOf(1, 0);
  const auto is = [&](std::int32_t index, std::uint32_t kind) {
    return b.Is(0, index, kind) && b.RightOf(0, index) == n;
  };
  if (is(0, ckWire) && is(1, ckJoin)) rules.Push(26);
  if (is(0, ckJoin) && is(1, ckWire)) rules.Push(27);
}

void OfferForkJoinToJoinFork(const TSelectedBlock& b, TVec& rules) {
  if (!TwoColumns(b, 2, 2)) return;
  const std::int32_t n = b.LeftOf(0, 0);
  // With n = 1, the fork and the wire end in 2 + 1 wires, and the wire and the join begin with 1 +
  // 2.
  if (Is(b, 0, 0, ckFork, n) && Is(b, 0, 1, ckWire, n) && Is(b, 1, 0, ckWire, n) && Is(b, 1, 1, ckJoin, 2 * n))
    rules.Push(28);
  if (Is(b, 0, 0, ckWire, n) && Is(b, 0, 1, ckFork, n) && Is(b, 1, 0, ckJoin, 2 * n) && Is(b, 1, 1, ckWire, n))
    rules.Push(29);
}

void OfferJoinForkToPairs(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() != 2 || !OneCellEach(b)) return;
  // One match offers both rules, since they share the same left-hand shape.
  if (b.Is(0, 0, ckJoin) && b.Is(1, 0, ckFork) && b.RightOf(0, 0) == b.LeftOf(1, 0)) {
    rules.Push(30);
    rules.Push(31);
  }
}

void OfferForkOmegaAbove(const TSelectedBlock& b, TVec& rules) {
  if (!TwoColumns(b, 1, 2) || !b.Is(0, 0, ckFork)) return;
  const std::int32_t n = b.LeftOf(0, 0);
  if (b.Is(1, 0, ckOmega) && b.Count1(1, 0) == n && b.Is(1, 1, ckWire) && b.Count1(1, 1) == n) rules.Push(55);
}

void OfferForkOmegaBelow(const TSelectedBlock& b, TVec& rules) {
  if (!TwoColumns(b, 1, 2) || !b.Is(0, 0, ckFork)) return;
  const std::int32_t n = b.LeftOf(0, 0);
  if (b.Is(1, 0, ckWire) && b.Count1(1, 0) == n && b.Is(1, 1, ckOmega) && b.Count1(1, 1) == n) rules.Push(57);
}

// The nu below goes with 58 and the nu above with 56, just as the omega below has 57 and the omega
// above 55.
void OfferNuJoinBelow(const TSelectedBlock& b, TVec& rules) {
  if (!TwoColumns(b, 2, 1) || !b.Is(1, 0, ckJoin)) return;
  const std::int32_t m = b.RightOf(1, 0);
  if (b.Is(0, 0, ckWire) && b.Count1(0, 0) == m && b.Is(0, 1, ckNu) && b.Count1(0, 1) == m) rules.Push(58);
}

void OfferNuJoinAbove(const TSelectedBlock& b, TVec& rules) {
  if (!TwoColumns(b, 2, 1) || !b.Is(1, 0, ckJoin)) return;
  const std::int32_t m = b.RightOf(1, 0);
  if (b.Is(0, 0, ckNu) && b.Count1(0, 0) == m && b.Is(0, 1, ckWire) && b.Count1(0, 1) == m) rules.Push(56);
}

void OfferWireToForkOrJoin(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() != 2 || !OneCellEach(b)) return;
  if (b.Is(0, 0, ckWire) && b.Is(1, 0, ckWire) && b.Count1(0, 0) == b.Count1(1, 0))
    for (std::int32_t rule : {59, 60, 61, 62}) rules.Push(rule);
}

void OfferCrossDrops(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() != 2 || !OneCellEach(b)) return;
  if (b.Is(0, 0, ckFork) && b.Is(1, 0, ckCross)) {
    const std::int32_t n = b.LeftOf(0, 0);
    // Both bundles must be exactly one copy wide. For n = 2, a cross of 1 and 3 also spans the
    // fork's 4 wires, but it does not swap the two copies.
    if (b.Count1(1, 0) == n && b.Count2(1, 0) == n) rules.Push(32);
  }
  if (b.Is(0, 0, ckCross) && b.Is(1, 0, ckJoin)) {
    const std::int32_t n = b.RightOf(1, 0);
    if (b.Count1(0, 0) == n && b.Count2(0, 0) == n) rules.Push(33);
  }
}

void OfferCrossAfterFork(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() == 2 && b.CellCount(0) == 1 && b.Is(0, 0, ckFork) && b.AllAre(1, ckWire)) rules.Push(34);
}

void OfferCrossBeforeJoin(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() == 2 && b.CellCount(1) == 1 && b.Is(1, 0, ckJoin) && b.AllAre(0, ckWire)) rules.Push(35);
}

void OfferJoinExpansion(const TSelectedBlock& b, TVec& rules) {
  // A join of width 1 has no narrower joins to be split into.
  if (b.Columns() == 1 && b.CellCount(0) == 1 && b.Is(0, 0, ckJoin) && b.RightOf(0, 0) > 1) rules.Push(36);
}

void OfferForkExpansion(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() == 1 && b.CellCount(0) == 1 && b.Is(0, 0, ckFork) && b.LeftOf(0, 0) > 1) rules.Push(37);
}

// 38. A column of forks, then the triangle of crosses that interleaves their
// bundles, as expanding a fork leaves it. A column must hold the triangle's
// cells and nothing more: the collapse replaces the whole selected column
// by plain wires of the forks' width, and the forks by one fork as wide as
// all of them.
void OfferForkCollapse(const TSelectedBlock& b, TVec& rules) {
  const std::int32_t n = b.Columns();
  if (n < 2 || b.CellCount(0) != n || !b.AllAre(0, ckFork) || !TSelectedBlock::Writable(b.LeftTotal(0))) return;
  std::vector<std::int32_t> bundles;
  // Each fork leaves two copies of its bundle: forks of widths 1 and 2 start the list as 1, 1, 2,
  // 2.
  for (std::int32_t j = 0; j < n; ++j) bundles.insert(bundles.end(), 2, b.LeftOf(0, j));
  for (std::int32_t p = 1; p < n; ++p) {
    std::vector<std::int32_t> left, right;
    // Column p has p wires, n - p crosses and p wires, which is 2 * n bundles in every column. For
    // widths 1 and 2, the only triangle column must read 1, 1, 2, 2 on its left and gives 1, 2, 1,
    // 2 on its right: all first copies, then all second copies.
    if (!CrossTriangleColumn(b, p, p, n - p, left, right) || left != bundles) return;
    bundles = right;
  }
  rules.Push(38);
}

// 39. The mirror image: the triangle, then a column of joins.
void OfferJoinCollapse(const TSelectedBlock& b, TVec& rules) {
  const std::int32_t n = b.Columns();
  if (n < 2 || b.CellCount(b.Last()) != n || !b.AllAre(b.Last(), ckJoin) ||
      !TSelectedBlock::Writable(b.RightTotal(b.Last())))
    return;
  std::vector<std::int32_t> bundles;
  for (std::int32_t j = 0; j < n; ++j) bundles.insert(bundles.end(), 2, b.RightOf(b.Last(), j));
  // The trace runs from the joins back to column 0, so right sides are matched and left sides
  // carried on. The crosses get fewer towards the left: for n = 3, column 1 has two crosses
  // between single wires and column 0 has one cross between pairs of wires.
  for (std::int32_t p = n - 2; p >= 0; --p) {
    std::vector<std::int32_t> left, right;
    const std::int32_t wires = n - p - 1;
    if (!CrossTriangleColumn(b, p, wires, p + 1, left, right) || right != bundles) return;
    bundles = left;
  }
  rules.Push(39);
}

void OfferForkJoinRemoval(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() == 2 && OneCellEach(b) && b.Is(0, 0, ckFork) && b.Is(1, 0, ckJoin) &&
      b.LeftOf(0, 0) == b.RightOf(1, 0))
    rules.Push(49);
}

// 50. The fork and the join are as wide as the block.
void OfferForkJoinIntroduction(const TSelectedBlock& b, TVec& rules) {
  // Only the totals must agree, so the columns may divide their wires differently, for example 1 +
  // 2 against a single cell of 3.
  if (b.Columns() == 2 && b.AllAre(0, ckWire) && b.AllAre(1, ckWire) && b.LeftTotal(0) == b.LeftTotal(1) &&
      TSelectedBlock::Writable(b.LeftTotal(0)))
    rules.Push(50);
}

void OfferNuOmegaRemoval(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() == 2 && OneCellEach(b) && b.Is(0, 0, ckNu) && b.Is(1, 0, ckOmega) &&
      b.RightOf(0, 0) == b.LeftOf(1, 0))
    rules.Push(63);
}
