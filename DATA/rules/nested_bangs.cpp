// Rules that exchange the nesting of two bang boxes: !!T = !!xTx. The
// outer box of size F directly holds the inner box of size G at its top.
#include "rules/nested_bangs.h"

#include "rules/rewrite_helpers.h"
#include "rules/rewrite_site.h"
#include "rules/selected_block.h"

namespace {

bool IsSized(const TSelectedBlock& b, std::int32_t column, std::int32_t index, std::uint32_t kind,
             std::int32_t size) {
  return b.Is(column, index, kind) && b.Count1(column, index) == size;
}

bool IsCross(const TSelectedBlock& b, std::int32_t column, std::int32_t index, std::int32_t c1, std::int32_t c2) {
  return b.Is(column, index, ckCross) && b.Count1(column, index) == c1 && b.Count2(column, index) == c2;
}

// Rule 47's shape: an outer box of size F, bang in column 0 and close in the
// last column, directly around an inner box of size G, bang in column 1 and
// close in the next to last.
bool NestedBoxes(const TSelectedBlock& b, std::int32_t& outer, std::int32_t& inner) {
  const std::int32_t n = b.Columns(), last = b.Last();
  if (n < 4 || b.CellCount(0) < 2 || !b.Is(0, 0, ckBang) || b.CellCount(last) < 1 || !b.Is(last, 0, ckClose))
    return false;
  const std::int32_t f = b.Count1(0, 0);
  if (!b.AllAre(0, ckWire, 1)) return false;
  const std::int32_t passing = b.LeftTotal(0, 1);
  if (!IsSized(b, 1, 0, ckBlank, f) || !b.Is(1, 1, ckBang) || !b.WiresFrom(1, 2, f + passing)) return false;
  const std::int32_t g = b.Count1(1, 1);
  for (std::int32_t c = 2; c <= n - 3; ++c)
    if (!IsSized(b, c, 0, ckBlank, f) || !IsSized(b, c, 1, ckBlank, g)) return false;
  if (!IsSized(b, n - 2, 0, ckBlank, f) || !IsSized(b, n - 2, 1, ckClose, g) || !b.AllAre(n - 2, ckWire, 2))
    return false;
  const std::int32_t t = b.LeftTotal(n - 2, 2);
  if (!IsSized(b, last, 0, ckClose, f) || !b.WiresFrom(last, 1, t - f)) return false;
  outer = f;
  inner = g;
  return true;
}

std::int32_t SizeOf(CellWord bangOrClose) { return static_cast<std::int32_t>(CellCount1(bangOrClose)); }

// Total left arity of the cells of a column from index 1 on: the wires
// beside a box's bang or close.
std::int32_t WiresBelowTop(const TBlockView& grid, std::int32_t column) {
  return TotalLeftArity(grid, column) - grid.LeftWireOffset(column, 1);
}

// The two nested boxes of a selected block: its column count, the sizes of
// the outer box (F) and the inner one (G), and the wires below the top of
// its first and last columns.
struct TNestedSizes {
  std::int32_t n, f, g, before, after;
};

TNestedSizes ReadNestedBoxes(const TBlockView& block) {
  const std::int32_t n = block.ColumnCount();
  return {n, SizeOf(block.Cell(0, 0)), SizeOf(block.Cell(1, 1)), WiresBelowTop(block, 0),
          WiresBelowTop(block, n - 1)};
}

// 47. r6.  !!T = !!xTx
// The box of size G comes outside, the box of size F inside it; two
// crosses exchange the two bundles of box wires at its start and back at
// its end. The plain columns that take G's bang and close are inserted
// before the one splice, so that a region dragged leftwards, which a
// splice in between would drop, works alike.
bool OffersNestedCrossing(const TSelectedBlock& b) {
  std::int32_t f = 0, g = 0;
  return NestedBoxes(b, f, g);
}

void CrossNestedBangs(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const auto [n, f, g, before, after] = ReadNestedBoxes(block);

  TReplacement replacement("rep in !! = !!x");
  PushWires(AddColumn(replacement, {MakeBang(g)}), before);
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeBang(f)}), g + before);
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeBlank(f), MakeCross(f, g)}), before);
  for (std::int32_t m = 2; m <= n - 3; ++m)
    PushCells(AddColumn(replacement, {MakeBlank(g), MakeBlank(f)}), block, m, 2, CellCount(block, m));
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeBlank(f), MakeCross(g, f)}), after);
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeClose(f)}), g + after);
  PushWires(AddColumn(replacement, {MakeClose(g)}), after);
  site.InsertIdentityAfter();
  site.InsertIdentityBefore();
  site.Splice(replacement);
}

// 48. r6.  !!xTx = !!T
// Rule 47's shape with the two crosses rule 47 puts inside both boxes:
// the crosses go, the box of size G becomes the outer one, and the columns
// of the old outer bang and close become plain wires.
bool OffersNestedUncrossing(const TSelectedBlock& b) {
  std::int32_t f = 0, g = 0;
  if (!NestedBoxes(b, f, g)) return false;
  const std::int32_t n = b.Columns();
  return n >= 6 && IsCross(b, 2, 2, g, f) && IsCross(b, n - 3, 2, f, g) && b.AllAre(2, ckWire, 3) &&
         b.AllAre(n - 3, ckWire, 3);
}

void UncrossNestedBangs(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const auto [n, f, g, before, after] = ReadNestedBoxes(block);

  TReplacement replacement("rep in !!x = !!");
  PushWires(AddColumn(replacement), before);
  PushWires(AddColumn(replacement, {MakeBang(g)}), before);
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeBang(f)}), g + before);
  for (std::int32_t m = 3; m <= n - 4; ++m)
    PushCells(AddColumn(replacement, {MakeBlank(g), MakeBlank(f)}), block, m, 2, CellCount(block, m));
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeClose(f)}), g + after);
  PushWires(AddColumn(replacement, {MakeClose(g)}), after);
  PushWires(AddColumn(replacement), after);
  site.Splice(replacement);
}

constexpr TRuleSpec kRules[] = {
    {kCrossNestedBangsRule, "r6.  !!T = !!xTx", kSourceStaysKey, {kBangBoxesGroup, 8},
     OffersNestedCrossing, kPlainEdges, CrossNestedBangs},
    {kUncrossNestedBangsRule, "r6.  !!xTx = !!T", kSourceStaysKey, {kBangBoxesGroup, 9},
     OffersNestedUncrossing, kPlainEdges, UncrossNestedBangs},
};

}  // namespace

std::span<const TRuleSpec> NestedBangRules() { return kRules; }
