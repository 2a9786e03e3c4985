// Rules of forks and joins: associativity (B8), the join-fork exchange
// (T7), crosses beside them (B2), widening and narrowing (B7) and the line.
#include "rules/forks_joins.h"

#include <vector>

#include "rules/reverse_split.h"
#include "rules/rewrite_helpers.h"
#include "rules/rewrite_site.h"
#include "rules/selected_block.h"

namespace {

bool OneCellEach(const TSelectedBlock& b) { return b.CellCount(0) == 1 && b.CellCount(1) == 1; }

bool TwoColumns(const TSelectedBlock& b, std::int32_t cells0, std::int32_t cells1) {
  return b.Columns() == 2 && b.CellCount(0) == cells0 && b.CellCount(1) == cells1;
}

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
  const std::int32_t c1 = b.Count1(column, index), c2 = b.Count2(column, index);
  bundles.push_back(rightSide ? c2 : c1);
  bundles.push_back(rightSide ? c1 : c2);
}

// Column `column` is `wires` wires, `crosses` crosses, `wires` wires and
// nothing else: the triangle that expanding a fork or a join builds.
bool CrossTriangleColumn(const TSelectedBlock& b, std::int32_t column, std::int32_t wires, std::int32_t crosses,
                         std::vector<std::int32_t>& left, std::vector<std::int32_t>& right) {
  if (b.CellCount(column) != 2 * wires + crosses) return false;
  for (std::int32_t j = 0; j < 2 * wires + crosses; ++j) {
    const bool cross = j >= wires && j < wires + crosses;
    if (!b.Is(column, j, cross ? ckCross : ckWire)) return false;
    AddBundles(b, column, j, false, left);
    AddBundles(b, column, j, true, right);
  }
  return true;
}

// A fork of left arity n followed by a column of two cells, each of left
// arity n: upper (lower) of the kind given first (second).
bool ForkThen(const TSelectedBlock& b, std::uint32_t upper, std::uint32_t lower) {
  if (!TwoColumns(b, 1, 2) || !b.Is(0, 0, ckFork)) return false;
  const std::int32_t n = b.LeftOf(0, 0);
  return Is(b, 1, 0, upper, n) && Is(b, 1, 1, lower, n);
}

// A column of two cells, each of right arity n, followed by a join of
// right arity n.
bool ThenJoin(const TSelectedBlock& b, std::uint32_t upper, std::uint32_t lower) {
  if (!TwoColumns(b, 2, 1) || !b.Is(1, 0, ckJoin)) return false;
  const std::int32_t n = b.RightOf(1, 0);
  return b.Is(0, 0, upper) && b.RightOf(0, 0) == n && b.Is(0, 1, lower) && b.RightOf(0, 1) == n;
}

// 24. B8.  <.-< = <.<-
// 25. B8.  <.<- = <.-<
// The two cells after the fork change places.
bool OffersForkWireAbove(const TSelectedBlock& b) { return ForkThen(b, ckWire, ckFork); }
bool OffersForkWireBelow(const TSelectedBlock& b) { return ForkThen(b, ckFork, ckWire); }

void SwapSecondColumnCells(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const bool wireAbove = CellKind(block.Cell(1, 0)) == ckWire;
  TReplacement replacement(wireAbove ? "rep in <.-< = <.<-" : "rep in <.<- = <.-<");
  AddColumn(replacement, {block.Cell(0, 0)});
  AddColumn(replacement, {block.Cell(1, 1), block.Cell(1, 0)});
  site.Splice(replacement);
}

// 26. B8.  ->.> = >-.>
// 27. B8.  >-.> = ->.>
// The two cells before the join change places.
bool OffersJoinWireAbove(const TSelectedBlock& b) { return ThenJoin(b, ckWire, ckJoin); }
bool OffersJoinWireBelow(const TSelectedBlock& b) { return ThenJoin(b, ckJoin, ckWire); }

void SwapFirstColumnCells(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const bool wireAbove = CellKind(block.Cell(0, 0)) == ckWire;
  TReplacement replacement(wireAbove ? "rep in ->.> = >-.>" : "rep in >-.> = ->.>");
  AddColumn(replacement, {block.Cell(0, 1), block.Cell(0, 0)});
  AddColumn(replacement, {block.Cell(1, 0)});
  site.Splice(replacement);
}

// 28. T7.  <-.-> = ><
// 29. T7.  -<.>- = ><
bool OffersUpperForkJoin(const TSelectedBlock& b) {
  if (!TwoColumns(b, 2, 2)) return false;
  const std::int32_t n = b.LeftOf(0, 0);
  return Is(b, 0, 0, ckFork, n) && Is(b, 0, 1, ckWire, n) && Is(b, 1, 0, ckWire, n) && Is(b, 1, 1, ckJoin, 2 * n);
}

bool OffersLowerForkJoin(const TSelectedBlock& b) {
  if (!TwoColumns(b, 2, 2)) return false;
  const std::int32_t n = b.LeftOf(0, 0);
  return Is(b, 0, 0, ckWire, n) && Is(b, 0, 1, ckFork, n) && Is(b, 1, 0, ckJoin, 2 * n) && Is(b, 1, 1, ckWire, n);
}

void ForkJoinToJoinFork(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const CellWord top = site.Block().Cell(0, 0);
  const std::int32_t n = LeftArity(top);
  TReplacement replacement(CellKind(top) == ckFork ? "rep in <-.-> = ><" : "rep in -<.>- = ><");
  AddColumn(replacement, {MakeJoin(n)});
  AddColumn(replacement, {MakeFork(n)});
  site.Splice(replacement);
}

// 30. T7.  >< = <-.->
// 31. T7.  >< = -<.>-
bool OffersJoinFork(const TSelectedBlock& b) {
  return b.Columns() == 2 && OneCellEach(b) && b.Is(0, 0, ckJoin) && b.Is(1, 0, ckFork) &&
         b.RightOf(0, 0) == b.LeftOf(1, 0);
}

void JoinForkToUpperPair(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t n = RightArity(site.Block().Cell(0, 0));
  TReplacement replacement("rep in >< = <-.->");
  AddColumn(replacement, {MakeFork(n), MakeWire(n)});
  AddColumn(replacement, {MakeWire(n), MakeJoin(n)});
  site.Splice(replacement);
}

void JoinForkToLowerPair(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t n = RightArity(site.Block().Cell(0, 0));
  TReplacement replacement("rep in >< = -<.>-");
  AddColumn(replacement, {MakeWire(n), MakeFork(n)});
  AddColumn(replacement, {MakeJoin(n), MakeWire(n)});
  site.Splice(replacement);
}

// 32. B2.  <.x = <
// Both copies of a fork are alike, so crossing them changes nothing.
bool OffersDropCrossAfterFork(const TSelectedBlock& b) {
  if (b.Columns() != 2 || !OneCellEach(b) || !b.Is(0, 0, ckFork) || !b.Is(1, 0, ckCross)) return false;
  const std::int32_t n = b.LeftOf(0, 0);
  return b.Count1(1, 0) == n && b.Count2(1, 0) == n;
}

void DropCrossAfterFork(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const CellWord fork = site.Block().Cell(0, 0);
  TReplacement replacement("rep in <x = <");
  AddColumn(replacement, {fork});
  PushWires(AddColumn(replacement), RightArity(fork));
  site.Splice(replacement);
}

// 33. B2.  x.> = >
bool OffersDropCrossBeforeJoin(const TSelectedBlock& b) {
  if (b.Columns() != 2 || !OneCellEach(b) || !b.Is(0, 0, ckCross) || !b.Is(1, 0, ckJoin)) return false;
  const std::int32_t n = b.RightOf(1, 0);
  return b.Count1(0, 0) == n && b.Count2(0, 0) == n;
}

void DropCrossBeforeJoin(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const CellWord join = site.Block().Cell(1, 0);
  TReplacement replacement("rep in x> = >");
  PushWires(AddColumn(replacement), LeftArity(join));
  AddColumn(replacement, {join});
  site.Splice(replacement);
}

// 34. B2.  <.-- = <.x
bool OffersCrossAfterFork(const TSelectedBlock& b) {
  return b.Columns() == 2 && b.CellCount(0) == 1 && b.Is(0, 0, ckFork) && b.AllAre(1, ckWire);
}

void AddCrossAfterFork(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const CellWord fork = site.Block().Cell(0, 0);
  const std::int32_t n = LeftArity(fork);
  TReplacement replacement("rep in <.-- = <.x");
  AddColumn(replacement, {fork});
  AddColumn(replacement, {MakeCross(n, n)});
  site.Splice(replacement);
}

// 35. B2. --.> = x.>
bool OffersCrossBeforeJoin(const TSelectedBlock& b) {
  return b.Columns() == 2 && b.CellCount(1) == 1 && b.Is(1, 0, ckJoin) && b.AllAre(0, ckWire);
}

void AddCrossBeforeJoin(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const CellWord join = site.Block().Cell(1, 0);
  const std::int32_t n = RightArity(join);
  TReplacement replacement("rep in --.> = x.>");
  AddColumn(replacement, {MakeCross(n, n)});
  AddColumn(replacement, {join});
  site.Splice(replacement);
}

// 36. B7.  > = -x-.>
// A join of d pairs of wires becomes d single joins, the two bundles
// interleaved by a triangle of crosses in front.
bool OffersJoinExpansion(const TSelectedBlock& b) {
  return b.Columns() == 1 && b.CellCount(0) == 1 && b.Is(0, 0, ckJoin) && b.RightOf(0, 0) > 1;
}

void ExpandJoin(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t d = RightArity(site.Block().Cell(0, 0));
  for (std::int32_t i = 1; i < d; ++i) site.InsertIdentityBefore();
  TReplacement replacement("rep in > = expand");
  for (std::int32_t j = 0; j < d - 1; ++j) {
    TCellColumn& column = AddColumn(replacement);
    PushWires(column, d - j - 1);
    PushCopies(column, j + 1, MakeCross(1, 1));
    PushWires(column, d - j - 1);
  }
  PushCopies(AddColumn(replacement), d, MakeJoin(1));
  site.Splice(replacement);
}

// 37. B7.  < = <.-x-
// The mirror image, single forks first, the triangle behind.
bool OffersForkExpansion(const TSelectedBlock& b) {
  return b.Columns() == 1 && b.CellCount(0) == 1 && b.Is(0, 0, ckFork) && b.LeftOf(0, 0) > 1;
}

void ExpandFork(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t n = LeftArity(site.Block().Cell(0, 0));
  for (std::int32_t i = 1; i < n; ++i) site.InsertIdentityAfter();
  TReplacement replacement("rep in < = expand");
  PushCopies(AddColumn(replacement), n, MakeFork(1));
  for (std::int32_t i = 1; i < n; ++i) {
    TCellColumn& column = AddColumn(replacement);
    PushWires(column, i);
    PushCopies(column, n - i, MakeCross(1, 1));
    PushWires(column, i);
  }
  site.Splice(replacement);
}

// 38. B7.  <.-x- = <
// A column of forks, then the triangle of crosses that interleaves their
// bundles, as expanding a fork leaves it. A column must hold the triangle's
// cells and nothing more: the collapse replaces the whole selected column
// by plain wires of the forks' width, and the forks by one fork as wide as
// all of them.
bool OffersForkCollapse(const TSelectedBlock& b) {
  const std::int32_t n = b.Columns();
  if (n < 2 || b.CellCount(0) != n || !b.AllAre(0, ckFork) || !TSelectedBlock::Writable(b.LeftTotal(0)))
    return false;
  std::vector<std::int32_t> bundles;
  for (std::int32_t j = 0; j < n; ++j) bundles.insert(bundles.end(), 2, b.LeftOf(0, j));
  for (std::int32_t p = 1; p < n; ++p) {
    std::vector<std::int32_t> left, right;
    if (!CrossTriangleColumn(b, p, p, n - p, left, right) || left != bundles) return false;
    bundles = right;
  }
  return true;
}

void CollapseFork(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t n = block.ColumnCount();
  const std::int32_t d = TotalLeftArity(block, 0);
  TReplacement replacement("rep in < collaps");
  AddColumn(replacement, {MakeFork(d)});
  for (std::int32_t i = 1; i < n; ++i) PushWires(AddColumn(replacement), 2 * d);
  site.Splice(replacement);
}

// 39. B7.  -x-.> = >
// The mirror image: the triangle, then a column of joins.
bool OffersJoinCollapse(const TSelectedBlock& b) {
  const std::int32_t n = b.Columns();
  if (n < 2 || b.CellCount(b.Last()) != n || !b.AllAre(b.Last(), ckJoin) ||
      !TSelectedBlock::Writable(b.RightTotal(b.Last())))
    return false;
  std::vector<std::int32_t> bundles;
  for (std::int32_t j = 0; j < n; ++j) bundles.insert(bundles.end(), 2, b.RightOf(b.Last(), j));
  for (std::int32_t p = n - 2; p >= 0; --p) {
    std::vector<std::int32_t> left, right;
    const std::int32_t wires = n - p - 1;
    if (!CrossTriangleColumn(b, p, wires, p + 1, left, right) || right != bundles) return false;
    bundles = left;
  }
  return true;
}

void CollapseJoin(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t n = block.ColumnCount();
  const std::int32_t f = TotalRightArity(block, n - 1);
  TReplacement replacement("rep in > collaps");
  for (std::int32_t i = 1; i < n; ++i) PushWires(AddColumn(replacement), 2 * f);
  AddColumn(replacement, {MakeJoin(f)});
  site.Splice(replacement);
}

// 49. line.  <.> = -.-
bool OffersForkJoinRemoval(const TSelectedBlock& b) {
  return b.Columns() == 2 && OneCellEach(b) && b.Is(0, 0, ckFork) && b.Is(1, 0, ckJoin) &&
         b.LeftOf(0, 0) == b.RightOf(1, 0);
}

void RemoveForkJoin(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t m = LeftArity(site.Block().Cell(0, 0));
  TReplacement replacement("rep in <> = -");
  PushWires(AddColumn(replacement), m);
  PushWires(AddColumn(replacement), m);
  site.Splice(replacement);
}

// 50. line.  -.- = <.>
// The fork and the join are as wide as the block.
bool OffersForkJoinIntroduction(const TSelectedBlock& b) {
  return b.Columns() == 2 && b.AllAre(0, ckWire) && b.AllAre(1, ckWire) && b.LeftTotal(0) == b.LeftTotal(1) &&
         TSelectedBlock::Writable(b.LeftTotal(0));
}

void IntroduceForkJoin(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t d = TotalLeftArity(site.Block(), 0);
  TReplacement replacement("rep in -- = <>");
  AddColumn(replacement, {MakeFork(d)});
  AddColumn(replacement, {MakeJoin(d)});
  site.Splice(replacement);
}

// Going back over the steps, for the search: where y offers a collapse,
// the expansion that made its fan.
void UncollapseFork(const TGrid& y, const TRuleStep& offered, const TGrid& z, TCandidates& out) {
  ProposeUnmerged(y, offered, z, kExpandForkRule, false, out);
}

void UncollapseJoin(const TGrid& y, const TRuleStep& offered, const TGrid& z, TCandidates& out) {
  ProposeUnmerged(y, offered, z, kExpandJoinRule, true, out);
}

constexpr TRuleSpec kRules[] = {
    {kMoveForkUpRule, "B8.  <.-< = <.<-", kSourceStaysKey, {kForksAndJoinsGroup, 1},
     OffersForkWireAbove, kPlainEdges, SwapSecondColumnCells},
    {kMoveForkDownRule, "B8.  <.<- = <.-<", kSourceStaysKey, {kForksAndJoinsGroup, 2},
     OffersForkWireBelow, kPlainEdges, SwapSecondColumnCells},
    {kMoveJoinUpRule, "B8.  ->.> = >-.>", kSourceStaysKey, {kForksAndJoinsGroup, 3},
     OffersJoinWireAbove, kPlainEdges, SwapFirstColumnCells},
    {kMoveJoinDownRule, "B8.  >-.> = ->.>", kSourceStaysKey, {kForksAndJoinsGroup, 4},
     OffersJoinWireBelow, kPlainEdges, SwapFirstColumnCells},
    {kUpperForkJoinToJoinForkRule, "T7.  <-.-> = ><", kSourceStaysKey, {kForksAndJoinsGroup, 5},
     OffersUpperForkJoin, kPlainEdges, ForkJoinToJoinFork},
    {kLowerForkJoinToJoinForkRule, "T7.  -<.>- = ><", kSourceStaysKey, {kForksAndJoinsGroup, 6},
     OffersLowerForkJoin, kPlainEdges, ForkJoinToJoinFork},
    {kJoinForkToUpperPairRule, "T7.  >< = <-.->", kSourceStaysKey, {kForksAndJoinsGroup, 7},
     OffersJoinFork, kPlainEdges, JoinForkToUpperPair},
    {kJoinForkToLowerPairRule, "T7.  >< = -<.>-", kSourceStaysKey, {kForksAndJoinsGroup, 8},
     OffersJoinFork, kPlainEdges, JoinForkToLowerPair},
    {kDropCrossAfterForkRule, "B2.  <.x = <", kSourceStaysKey, {kForksAndJoinsGroup, 17},
     OffersDropCrossAfterFork, kPlainEdges, DropCrossAfterFork},
    {kDropCrossBeforeJoinRule, "B2.  x.> = >", kSourceStaysKey, {kForksAndJoinsGroup, 18},
     OffersDropCrossBeforeJoin, kPlainEdges, DropCrossBeforeJoin},
    {kAddCrossAfterForkRule, "B2.  <.-- = <.x", kSourceStaysKey, {kForksAndJoinsGroup, 19},
     OffersCrossAfterFork, kPlainEdges, AddCrossAfterFork},
    {kAddCrossBeforeJoinRule, "B2. --.> = x.>", kSourceStaysKey, {kForksAndJoinsGroup, 20},
     OffersCrossBeforeJoin, kPlainEdges, AddCrossBeforeJoin},
    {kExpandJoinRule, "B7.  > = -x-.>", kSourceStaysKey, {kForksAndJoinsGroup, 21},
     OffersJoinExpansion, kPlainEdges, ExpandJoin},
    {kExpandForkRule, "B7.  < = <.-x-", kSourceStaysKey, {kForksAndJoinsGroup, 22},
     OffersForkExpansion, kPlainEdges, ExpandFork},
    {kCollapseForkRule, "B7.  <.-x- = <", kSourceStaysKey, {kForksAndJoinsGroup, 23},
     OffersForkCollapse, kPlainEdges, CollapseFork,
     {.whereOffered = UncollapseFork}},
    {kCollapseJoinRule, "B7.  -x-.> = >", kSourceStaysKey, {kForksAndJoinsGroup, 24},
     OffersJoinCollapse, kPlainEdges, CollapseJoin,
     {.whereOffered = UncollapseJoin}},
    {kRemoveForkJoinRule, "line.  <.> = -.-", kSourceStaysKey, {kLinesAndPoufsGroup, 1},
     OffersForkJoinRemoval, kAnyEdges, RemoveForkJoin},
    {kIntroduceForkJoinRule, "line.  -.- = <.>", kSourceStaysKey, {kLinesAndPoufsGroup, 2},
     OffersForkJoinIntroduction, kAnyEdges, IntroduceForkJoin},
};

}  // namespace

std::span<const TRuleSpec> ForkJoinRules() { return kRules; }
