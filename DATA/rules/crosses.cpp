// Rules of crosses: splitting and merging (B5), the braid (T10),
// cancelling pairs (B4) and absorbing a wire beside a pair (T13).
#include "rules/crosses.h"

#include "rules/reverse_split.h"
#include "rules/rewrite_helpers.h"
#include "rules/rewrite_site.h"
#include "rules/selected_block.h"

namespace {

std::int32_t Count1(CellWord cell) { return static_cast<std::int32_t>(CellCount1(cell)); }
std::int32_t Count2(CellWord cell) { return static_cast<std::int32_t>(CellCount2(cell)); }

bool OneCross(const TSelectedBlock& b) { return b.Columns() == 1 && b.CellCount(0) == 1 && b.Is(0, 0, ckCross); }

// The second cross undoes the first: its bundles are the first's, swapped.
bool CrossesCancel(const TSelectedBlock& b, std::int32_t index) {
  return b.Is(0, index, ckCross) && b.Is(1, index, ckCross) && b.Count1(0, index) == b.Count2(1, index) &&
         b.Count2(0, index) == b.Count1(1, index);
}

bool TwoByTwo(const TSelectedBlock& b) { return b.Columns() == 2 && b.CellCount(0) == 2 && b.CellCount(1) == 2; }

// A diagonal of equal crosses, one per column, stepping down or up by one
// wire per column. The cells beside the crosses must be single wires: the
// merged cross moves its bundle past all the wires beside it in column 0,
// and only then are they as many as the columns the staircase steps through.
struct TStaircase {
  bool down = false;
  bool up = false;
};

TStaircase StaircaseOf(const TSelectedBlock& b) {
  const std::int32_t n = b.Columns();
  if (n < 2) return {};
  bool down = true, up = true;
  for (std::int32_t e = 0; e < n && (down || up); ++e) {
    if (b.CellCount(e) != n) return {};
    std::int32_t cross = -1, above = 0, below = 0;
    for (std::int32_t j = 0; j < n; ++j) {
      if (b.Is(e, j, ckCross)) {
        if (cross >= 0) return {};
        cross = j;
      } else if (b.Is(e, j, ckWire) && b.LeftOf(e, j) == 1) {
        (cross < 0 ? above : below) += b.LeftOf(e, j);
      } else {
        return {};
      }
    }
    if (cross < 0) return {};
    const std::int32_t c1 = b.Count1(e, cross), c2 = b.Count2(e, cross);
    const std::int32_t first = b.Find(0, ckCross);
    if (c1 != b.Count1(0, first) || c2 != b.Count2(0, first)) return {};
    down = down && above == e && c2 == 1;
    up = up && below == e && c1 == 1;
  }
  return {down, up};
}

// 10. B5.  x = x-.-x
// The cross that moves e wires below d wires becomes d crosses that move
// them below one wire at a time, stepping down.
bool OffersSplitBottom(const TSelectedBlock& b) { return OneCross(b) && b.Count2(0, 0) > 1; }

void SplitCrossBottom(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const CellWord cross = site.Block().Cell(0, 0);
  const std::int32_t e = Count1(cross), d = Count2(cross);
  for (std::int32_t i = 1; i < d; ++i) site.InsertIdentityAfter();
  TReplacement replacement("rep in X=-.-X");
  for (std::int32_t j = 0; j < d; ++j) {
    TCellColumn& column = AddColumn(replacement);
    PushWires(column, j);
    column.Push(MakeCross(e, 1));
    PushWires(column, d - j - 1);
  }
  site.Splice(replacement);
}

// 11. B5.  x = -x.x-
// The same, one wire at a time from the bottom of the upper bundle,
// stepping up.
bool OffersSplitTop(const TSelectedBlock& b) { return OneCross(b) && b.Count1(0, 0) > 1; }

void SplitCrossTop(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const CellWord cross = site.Block().Cell(0, 0);
  const std::int32_t d = Count1(cross), h = Count2(cross);
  for (std::int32_t i = 1; i < d; ++i) site.InsertIdentityAfter();
  TReplacement replacement("rep in X = -X.X-");
  for (std::int32_t j = 0; j < d; ++j) {
    TCellColumn& column = AddColumn(replacement);
    PushWires(column, d - j - 1);
    column.Push(MakeCross(1, h));
    PushWires(column, j);
  }
  site.Splice(replacement);
}

// 12. B5.  x-.-x = x
// The merged cross stands in the first column, the others become plain
// wires.
bool OffersMergeBottom(const TSelectedBlock& b) {
  if (!StaircaseOf(b).down) return false;
  const std::int32_t t = b.LeftTotal(0), cross = b.Find(0, ckCross);
  const std::int32_t upper = b.Count1(0, cross);
  return TSelectedBlock::Writable(upper) && TSelectedBlock::Writable(t - upper);
}

void MergeCrossesBottom(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t a = Count1(block.Cell(0, 0));
  const std::int32_t t = TotalLeftArity(block, 0);
  TReplacement replacement("rep in X-.-X = X");
  AddColumn(replacement, {MakeCross(a, t - a)});
  for (std::int32_t i = 0; i < t - a - 1; ++i) PushWires(AddColumn(replacement), t);
  site.Splice(replacement);
}

// 13. B5.  -x.x- = x
bool OffersMergeTop(const TSelectedBlock& b) {
  if (!StaircaseOf(b).up) return false;
  const std::int32_t t = b.LeftTotal(0), cross = b.Find(0, ckCross);
  const std::int32_t lower = b.Count2(0, cross);
  return TSelectedBlock::Writable(t - lower) && TSelectedBlock::Writable(lower);
}

void MergeCrossesTop(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t b = Count2(block.Cell(0, CellCount(block, 0) - 1));
  const std::int32_t t = TotalLeftArity(block, 0);
  TReplacement replacement("rep in -X.X- = X");
  AddColumn(replacement, {MakeCross(t - b, b)});
  for (std::int32_t i = 0; i < t - b - 1; ++i) PushWires(AddColumn(replacement), t);
  site.Splice(replacement);
}

bool ThreeByTwo(const TSelectedBlock& b) {
  return b.Columns() == 3 && b.CellCount(0) == 2 && b.CellCount(1) == 2 && b.CellCount(2) == 2;
}

// 14. T10.  -x.x-.-x = x-.-x.x-
// Three crosses in a braid, cells a, b / c, d / e, f by column; the three
// bundles w, b, a come out reversed the other way round.
bool OffersBraidLowerFirst(const TSelectedBlock& b) {
  if (!ThreeByTwo(b)) return false;
  const bool wiresAdE = b.Is(0, 0, ckWire) && b.Is(1, 1, ckWire) && b.Is(2, 0, ckWire);
  const bool crossesBcF = b.Is(0, 1, ckCross) && b.Is(1, 0, ckCross) && b.Is(2, 1, ckCross);
  if (!wiresAdE || !crossesBcF) return false;
  const std::int32_t w = b.LeftOf(0, 0), p = b.Count1(0, 1), q = b.Count2(0, 1);
  // With bundles of different widths under the first cross, c and d as
  // tested here do not braid the same bundles: the result would connect
  // other wires. Only the equal widths make it a braid.
  return p == q && b.Count1(1, 0) == w && b.Count2(1, 0) == p && b.LeftOf(1, 1) == q && b.LeftOf(2, 0) == q &&
         b.Count1(2, 1) == w && b.Count2(2, 1) == p;
}

void BraidLowerFirst(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t w = LeftArity(block.Cell(0, 0));
  const CellWord cross = block.Cell(0, 1);
  const std::int32_t b = Count1(cross), a = Count2(cross);
  TReplacement replacement("rep in -X.X-.-X = rev");
  AddColumn(replacement, {MakeCross(w, b), MakeWire(a)});
  AddColumn(replacement, {MakeWire(b), MakeCross(w, a)});
  AddColumn(replacement, {MakeCross(b, a), MakeWire(w)});
  site.Splice(replacement);
}

// 15. T10.  x-.-x.x- = -x.x-.-x
bool OffersBraidUpperFirst(const TSelectedBlock& b) {
  if (!ThreeByTwo(b)) return false;
  const bool crossesAdE = b.Is(0, 0, ckCross) && b.Is(1, 1, ckCross) && b.Is(2, 0, ckCross);
  const bool wiresBcF = b.Is(0, 1, ckWire) && b.Is(1, 0, ckWire) && b.Is(2, 1, ckWire);
  if (!crossesAdE || !wiresBcF) return false;
  const std::int32_t p = b.Count1(0, 0), q = b.Count2(0, 0), r = b.LeftOf(0, 1);
  return b.LeftOf(1, 0) == q && b.Count1(1, 1) == p && b.Count2(1, 1) == r && b.Count1(2, 0) == q &&
         b.Count2(2, 0) == r && b.LeftOf(2, 1) == p;
}

void BraidUpperFirst(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const CellWord cross = block.Cell(0, 0);
  const std::int32_t w = Count1(cross), b = Count2(cross);
  const std::int32_t a = LeftArity(block.Cell(0, 1));
  TReplacement replacement("rep in X-.-X.X- = rev");
  AddColumn(replacement, {MakeWire(w), MakeCross(b, a)});
  AddColumn(replacement, {MakeCross(w, a), MakeWire(b)});
  AddColumn(replacement, {MakeWire(a), MakeCross(w, b)});
  site.Splice(replacement);
}

// 16. B4.  x.x = --.--
// A cross followed by its inverse passes every wire straight.
bool OffersCrossCancel(const TSelectedBlock& b) {
  return b.Columns() == 2 && b.CellCount(0) == 1 && b.CellCount(1) == 1 && CrossesCancel(b, 0);
}

void CancelCrossPair(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const CellWord cross = site.Block().Cell(0, 0);
  const std::int32_t b = Count1(cross) + Count2(cross);
  TReplacement replacement("rep in X.X = --.--");
  PushWires(AddColumn(replacement), b);
  PushWires(AddColumn(replacement), b);
  site.Splice(replacement);
}

// 17. B4.  --.-- = x.x
bool OffersCrossPair(const TSelectedBlock& b) { return TwoByTwo(b) && b.AllAre(0, ckWire) && b.AllAre(1, ckWire); }

void IntroduceCrossPair(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t b = LeftArity(block.Cell(0, 0));
  const std::int32_t a = LeftArity(block.Cell(0, 1));
  TReplacement replacement("rep in --.-- = x.x");
  AddColumn(replacement, {MakeCross(b, a)});
  AddColumn(replacement, {MakeCross(a, b)});
  site.Splice(replacement);
}

// 18. T13.  x-.x- = x.x
// The wire below a cross pair joins the lower bundle.
bool OffersAbsorbBelow(const TSelectedBlock& b) {
  return TwoByTwo(b) && CrossesCancel(b, 0) && b.Is(0, 1, ckWire) && b.Is(1, 1, ckWire) &&
         TSelectedBlock::Writable(b.Count1(0, 0)) && TSelectedBlock::Writable(b.Count2(0, 0) + b.LeftOf(0, 1));
}

void AbsorbWireBelow(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const CellWord cross = block.Cell(0, 0);
  const std::int32_t g = Count1(cross);
  const std::int32_t b = Count2(cross) + LeftArity(block.Cell(0, 1));
  TReplacement replacement("rep in x-.x- = x.x");
  AddColumn(replacement, {MakeCross(g, b)});
  AddColumn(replacement, {MakeCross(b, g)});
  site.Splice(replacement);
}

// 19. T13.  -x.-x = x.x
// The wire above a cross pair joins the upper bundle.
bool OffersAbsorbAbove(const TSelectedBlock& b) {
  return TwoByTwo(b) && b.Is(0, 0, ckWire) && b.Is(1, 0, ckWire) && CrossesCancel(b, 1) &&
         TSelectedBlock::Writable(b.LeftOf(0, 0) + b.Count1(0, 1)) && TSelectedBlock::Writable(b.Count2(0, 1));
}

void AbsorbWireAbove(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const CellWord cross = block.Cell(0, 1);
  const std::int32_t g = LeftArity(block.Cell(0, 0)) + Count1(cross);
  const std::int32_t b = Count2(cross);
  TReplacement replacement("rep in -x.-x = x.x");
  AddColumn(replacement, {MakeCross(g, b)});
  AddColumn(replacement, {MakeCross(b, g)});
  site.Splice(replacement);
}

// Going back over the steps, for the search: where y offers a merge, the
// split that made its staircase.
void UnmergeBottom(const TGrid& y, const TRuleStep& offered, const TGrid& z, TCandidates& out) {
  ProposeUnmerged(y, offered, z, kSplitCrossBottomRule, false, out);
}

void UnmergeTop(const TGrid& y, const TRuleStep& offered, const TGrid& z, TCandidates& out) {
  ProposeUnmerged(y, offered, z, kSplitCrossTopRule, false, out);
}

constexpr TRuleSpec kRules[] = {
    {kSplitCrossBottomRule, "B5.  x = x-.-x", kSourceStaysKey, {kBlocksAndCrossesGroup, 5},
     OffersSplitBottom, kPlainEdges, SplitCrossBottom},
    {kSplitCrossTopRule, "B5.  x = -x.x-", kSourceStaysKey, {kBlocksAndCrossesGroup, 6},
     OffersSplitTop, kPlainEdges, SplitCrossTop},
    {kMergeCrossesBottomRule, "B5.  x-.-x = x", kSourceStaysKey, {kBlocksAndCrossesGroup, 7},
     OffersMergeBottom, kAnyEdges, MergeCrossesBottom,
     {.whereOffered = UnmergeBottom}},
    {kMergeCrossesTopRule, "B5.  -x.x- = x", kSourceStaysKey, {kBlocksAndCrossesGroup, 8},
     OffersMergeTop, kAnyEdges, MergeCrossesTop,
     {.whereOffered = UnmergeTop}},
    {kBraidLowerFirstRule, "T10.  -x.x-.-x = x-.-x.x-", kSourceStaysKey, {kBlocksAndCrossesGroup, 9},
     OffersBraidLowerFirst, kPlainEdges, BraidLowerFirst},
    {kBraidUpperFirstRule, "T10.  x-.-x.x- = -x.x-.-x", kSourceStaysKey, {kBlocksAndCrossesGroup, 10},
     OffersBraidUpperFirst, kPlainEdges, BraidUpperFirst},
    {kCancelCrossPairRule, "B4.  x.x = --.--", kSourceStaysKey, {kBlocksAndCrossesGroup, 11},
     OffersCrossCancel, kPlainEdges, CancelCrossPair},
    {kIntroduceCrossPairRule, "B4.  --.-- = x.x", kSourceStaysKey, {kBlocksAndCrossesGroup, 12},
     OffersCrossPair, kPlainEdges, IntroduceCrossPair},
    {kAbsorbWireBelowRule, "T13.  x-.x- = x.x", kSourceNotKey, {kBlocksAndCrossesGroup, 13},
     OffersAbsorbBelow, kPlainEdges, AbsorbWireBelow},
    {kAbsorbWireAboveRule, "T13.  -x.-x = x.x", kSourceNotKey, {kBlocksAndCrossesGroup, 14},
     OffersAbsorbAbove, kPlainEdges, AbsorbWireAbove},
};

}  // namespace

std::span<const TRuleSpec> CrossRules() { return kRules; }
