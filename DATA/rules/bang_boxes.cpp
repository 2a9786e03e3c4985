// Rules that make, resize and remove bang boxes around plain wires.
// A box of size r is a bang (r + 1 wire ends on its right: the marker line
// and r wires), a marker cell in every column it spans, and a close.
#include "rules/rewrite_helpers.h"
#include "rules/rewrite_site.h"
#include "rules/rule_family.h"
#include "rules/selected_block.h"

namespace {

std::int32_t SizeOf(CellWord bang) { return static_cast<std::int32_t>(CellCount1(bang)); }

bool IsSized(const TSelectedBlock& b, std::int32_t column, std::int32_t index, std::uint32_t kind,
             std::int32_t size) {
  return b.Is(column, index, kind) && b.Count1(column, index) == size;
}

// [bang(size)], [blank(size), wires(size)] for every column between, and
// [close(size)]; size 0 leaves every column empty, and so no box at all.
void SpliceBoxOfPlainWires(TRewriteSite& site, std::int32_t columns, std::int32_t size, const char* label) {
  TReplacement replacement(label);
  for (std::int32_t c = 0; c < columns; ++c) {
    TCellColumn& column = AddColumn(replacement);
    if (size == 0) continue;
    if (c == 0) {
      column.Push(MakeBang(size));
    } else if (c == columns - 1) {
      column.Push(MakeClose(size));
    } else {
      column.Push(MakeBlank(size));
      PushWires(column, size);
    }
  }
  site.Splice(replacement);
}

void SplicePlainColumns(TRewriteSite& site, std::int32_t columns, std::int32_t wires, const char* label) {
  TReplacement replacement(label);
  for (std::int32_t c = 0; c < columns; ++c) PushWires(AddColumn(replacement), wires);
  site.Splice(replacement);
}

// The size of a box of plain wires filling the block, or -1 for a block
// that is not one.
std::int32_t PlainBoxSize(const TSelectedBlock& b) {
  const std::int32_t last = b.Last();
  if (b.Columns() < 2 || b.CellCount(0) != 1 || !b.Is(0, 0, ckBang) || b.CellCount(last) != 1) return -1;
  const std::int32_t r = b.Count1(0, 0);
  if (!IsSized(b, last, 0, ckClose, r)) return -1;
  for (std::int32_t c = 1; c < last; ++c)
    if (!IsSized(b, c, 0, ckBlank, r) || !b.WiresFrom(c, 1, r)) return -1;
  return r;
}

// 40. r0.  T = !-T
// The block gets a new box of one wire, running above it.
bool OffersEnclosure(const TSelectedBlock&) { return true; }

void EncloseInBang(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t n = block.ColumnCount();
  TReplacement replacement("rep in T=!-T");
  PushWires(AddColumn(replacement, {MakeBang(1)}), TotalLeftArity(block, 0));
  for (std::int32_t l = 0; l < n; ++l)
    PushCells(AddColumn(replacement, {MakeBlank(1), MakeWire(1)}), block, l, 0, CellCount(block, l));
  PushWires(AddColumn(replacement, {MakeClose(1)}), TotalRightArity(block, n - 1));
  site.InsertIdentityAfter();
  site.InsertIdentityBefore();
  site.Splice(replacement);
}

// 41. r0.  !id = !more
// A box of size r around plain wires grows while its new size can be
// written.
bool OffersWiderBang(const TSelectedBlock& b) {
  const std::int32_t r = PlainBoxSize(b);
  return r >= 0 && TSelectedBlock::Writable(r + 1);
}

void WidenBang(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t r = SizeOf(site.Block().Cell(0, 0));
  SpliceBoxOfPlainWires(site, site.Block().ColumnCount(), r + 1, "rep in !more");
}

// 42. r0.  !id = !less
// A box of size 0 has nothing to lose and is left as it is.
bool OffersNarrowerBang(const TSelectedBlock& b) { return PlainBoxSize(b) > 0; }

void NarrowBang(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t r = SizeOf(site.Block().Cell(0, 0));
  if (r == 0) return;
  SpliceBoxOfPlainWires(site, site.Block().ColumnCount(), r - 1, "rep in !less");
}

// 43. r1.  !x = id
// A box whose marker column is one cross exchanging the box's wires with
// as many passing wires: the box, its marker and the cross give way to the
// passing wires.
bool OffersBangCrossRemoval(const TSelectedBlock& b) {
  if (b.Columns() != 3 || b.CellCount(1) != 2) return false;
  const std::int32_t r = b.Count1(0, 0);
  return b.Is(0, 0, ckBang) && b.Is(1, 0, ckBlank) && b.Is(1, 1, ckCross) && b.Count1(1, 1) == r &&
         b.Count2(1, 1) == r && IsSized(b, 2, 0, ckClose, r) && b.WiresFrom(0, 1, r) && b.WiresFrom(2, 1, r);
}

void RemoveBangCross(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  SplicePlainColumns(site, 3, SizeOf(site.Block().Cell(0, 0)), "rep in !x = id");
}

// 44. r1.  id = !x
// A box as wide as the column of wires, its wires crossed with them.
bool OffersBangCrossIntroduction(const TSelectedBlock& b) {
  return b.Columns() == 1 && b.AllAre(0, ckWire) && TSelectedBlock::Writable(b.LeftTotal(0));
}

void IntroduceBangCross(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t r = TotalLeftArity(site.Block(), 0);
  TReplacement replacement("rep in - = !x");
  PushWires(AddColumn(replacement, {MakeBang(r)}), r);
  AddColumn(replacement, {MakeBlank(r), MakeCross(r, r)});
  PushWires(AddColumn(replacement, {MakeClose(r)}), r);
  site.InsertIdentityAfter();
  site.InsertIdentityBefore();
  site.Splice(replacement);
}

// 51. pouf.  !>< = -
// A box of size B holding a join of B wires, then a fork of B wires, gives
// way to plain wires.
bool OffersBangJoinForkRemoval(const TSelectedBlock& b) {
  if (b.Columns() != 4 || b.CellCount(0) < 2 || b.CellCount(3) < 2 || b.CellCount(1) != 2 || b.CellCount(2) != 2)
    return false;
  const std::int32_t size = b.Count1(0, 0);
  return b.Is(0, 0, ckBang) && b.WiresFrom(0, 1, size) && IsSized(b, 1, 0, ckBlank, size) && b.Is(1, 1, ckJoin) &&
         b.RightOf(1, 1) == size && IsSized(b, 2, 0, ckBlank, size) && b.Is(2, 1, ckFork) &&
         b.LeftOf(2, 1) == size && IsSized(b, 3, 0, ckClose, size) && b.WiresFrom(3, 1, size);
}

void RemoveBangJoinFork(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  SplicePlainColumns(site, 4, SizeOf(site.Block().Cell(0, 0)), "rep in !>< = -");
}

// 52. pouf.  - = !><
// Plain wires become a box holding a join then a fork, all as wide as the
// block; the selection first grows to the four columns that takes.
bool OffersBangJoinForkIntroduction(const TSelectedBlock& b) {
  if (b.Columns() < 1 || !TSelectedBlock::Writable(b.LeftTotal(0))) return false;
  for (std::int32_t c = 0; c < b.Columns(); ++c)
    if (!b.AllAre(c, ckWire) || b.LeftTotal(c) != b.LeftTotal(0)) return false;
  return true;
}

void IntroduceBangJoinFork(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t d = TotalLeftArity(site.Block(), 0);
  for (std::int32_t n = site.Block().ColumnCount(); n < 4; ++n) site.InsertIdentityAfter();
  if (!site.HasBlock() || site.Block().ColumnCount() < 4) return;
  TReplacement replacement("rep in - = !><");
  PushWires(AddColumn(replacement, {MakeBang(d)}), d);
  AddColumn(replacement, {MakeBlank(d), MakeJoin(d)});
  AddColumn(replacement, {MakeBlank(d), MakeFork(d)});
  PushWires(AddColumn(replacement, {MakeClose(d)}), d);
  for (std::int32_t c = 4; c < site.Block().ColumnCount(); ++c) PushWires(AddColumn(replacement), d);
  site.Splice(replacement);
}

constexpr TRuleHome kRules[] = {
    {kEncloseInBangRule, true, OffersEnclosure, EncloseInBang},
    {kWidenBangRule, true, OffersWiderBang, WidenBang},
    {kNarrowBangRule, true, OffersNarrowerBang, NarrowBang},
    {kRemoveBangCrossRule, true, OffersBangCrossRemoval, RemoveBangCross},
    {kIntroduceBangCrossRule, true, OffersBangCrossIntroduction, IntroduceBangCross},
    {kRemoveBangJoinForkRule, false, OffersBangJoinForkRemoval, RemoveBangJoinFork},
    {kIntroduceBangJoinForkRule, false, OffersBangJoinForkIntroduction, IntroduceBangJoinFork},
};

}  // namespace

std::span<const TRuleHome> BangBoxRules() { return kRules; }
