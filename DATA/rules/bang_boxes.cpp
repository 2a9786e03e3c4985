// Rules that make, resize and remove bang boxes around plain wires.
// A box of size r is a bang (r + 1 wire ends on its right: the marker line
// and r wires), a marker cell in every column it spans, and a close.
#include "rules/bang_boxes.h"

#include <optional>
#include <vector>

#include "rules/rewrite_helpers.h"
#include "rules/rewrite_site.h"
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

// Going back over the steps, for the search.

// Every way of writing `wires` plain wires as a column of wire cells, top
// to bottom, in a fixed order.
std::vector<std::vector<CellWord>> WireBundlings(std::int32_t wires) {
  if (wires <= 0) return {{}};
  std::vector<std::vector<CellWord>> all;
  for (std::int32_t first = 1; first <= wires && first < 16; ++first)
    for (std::vector<CellWord>& rest : WireBundlings(wires - first)) {
      rest.insert(rest.begin(), MakeWire(first));
      all.push_back(std::move(rest));
    }
  return all;
}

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
bool TraceBox(const TGrid& y, std::int32_t column, std::int32_t index, TBoxTrace& box) {
  const CellWord bang = y.Cell(column, index);
  if (CellKind(bang) != ckBang) return false;
  box = {column, index, {}, -1, -1};
  std::int32_t position = y.RightWireOffset(column, index);
  for (std::int32_t c = column + 1; c < y.ColumnCount(); ++c) {
    const TGrid::WireCell at = y.CellAtLeftWire(c, position);
    if (!at.aligned) return false;
    const CellWord cell = y.Cell(c, at.index);
    if (CellCount1(cell) != CellCount1(bang)) return false;
    if (CellKind(cell) == ckClose) {
      box.closeColumn = c;
      box.closeIndex = at.index;
      return true;
    }
    if (CellKind(cell) != ckBlank) return false;
    box.markers.push_back(at.index);
    position = y.RightWireOffset(c, at.index);
  }
  return false;
}

// Cells are compared as the notation writes them: a parsed wire and a built
// one differ in a count that nothing reads.
bool Writes(CellWord cell, CellWord as) { return CellToText(cell) == CellToText(as); }

bool PlainWiresAt(const TGrid& y, std::int32_t column, std::int32_t first, std::int32_t count) {
  for (std::int32_t i = first; i < first + count; ++i)
    if (!Writes(y.Cell(column, i), MakeWire(1))) return false;
  return first + count <= y.Column(column).Count();
}

// Rule 40: the box of size 1 that runs its one wire along the top of the
// block it was put round.
void ReverseEnclose(const TGrid& y, const TBoxTrace& box, TCandidates& out) {
  if (CellCount1(y.Cell(box.bangColumn, box.bangIndex)) != 1 || box.markers.empty()) return;
  TGrid x(y);
  for (std::size_t m = 0; m < box.markers.size(); ++m) {
    const std::int32_t c = box.bangColumn + 1 + static_cast<std::int32_t>(m);
    if (!Writes(y.Cell(c, box.markers[m] + 1), MakeWire(1))) return;
    x.ReplaceCells(c, box.markers[m], box.markers[m] + 2, {});
  }
  x.DeleteColumn(box.closeColumn);
  x.DeleteColumn(box.bangColumn);
  const std::int32_t a = box.bangColumn, n = static_cast<std::int32_t>(box.markers.size());
  const std::int32_t first = box.markers.front(), last = box.markers.back();
  for (std::int32_t end = first + 1; end <= x.Column(a).Count(); ++end)
    out.push_back({x, {kEncloseInBangRule, {a, a + n, first, end}}});
  for (std::int32_t end = last + 1; end <= x.Column(a + n - 1).Count(); ++end)
    out.push_back({x, {kEncloseInBangRule, {a + n, a, last, end}}});
}

// Rule 44: the box round one cross of its own wires with as many passing.
void ReverseBangCross(const TGrid& y, const TBoxTrace& box, TCandidates& out) {
  if (box.markers.size() != 1) return;
  const std::int32_t r = static_cast<std::int32_t>(CellCount1(y.Cell(box.bangColumn, box.bangIndex)));
  const std::int32_t middle = box.bangColumn + 1, marker = box.markers[0];
  if (r < 1 || !Writes(y.Cell(middle, marker + 1), MakeCross(r, r))) return;
  for (const std::vector<CellWord>& wires : WireBundlings(r)) {
    TGrid x(y);
    x.ReplaceCells(middle, marker, marker + 2, wires);
    x.DeleteColumn(box.closeColumn);
    x.DeleteColumn(box.bangColumn);
    const std::int32_t end = marker + static_cast<std::int32_t>(wires.size());
    out.push_back({x, {kIntroduceBangCrossRule, {box.bangColumn, box.bangColumn + 1, marker, end}}});
  }
}

// Rule 52: the box holding a join then a fork, made from one to four
// columns of wires (plain columns added behind up to four), or from more
// whose fifth on became plain wires.
void ReverseBangJoinFork(const TGrid& y, const TBoxTrace& box, TCandidates& out) {
  const std::int32_t a = box.bangColumn;
  const std::int32_t d = static_cast<std::int32_t>(CellCount1(y.Cell(a, box.bangIndex)));
  if (d < 1 || box.markers.size() != 2) return;
  if (!Writes(y.Cell(a + 1, box.markers[0] + 1), MakeJoin(d)) || !Writes(y.Cell(a + 2, box.markers[1] + 1), MakeFork(d)))
    return;
  if (!PlainWiresAt(y, a, box.bangIndex + 1, d) || !PlainWiresAt(y, a + 3, box.closeIndex + 1, d)) return;
  // The selected cells of each column the box took: where they start and
  // how many cells of y they became.
  struct TSpanOfY {
    std::int32_t first, cells;
  };
  std::vector<TSpanOfY> spans{{box.bangIndex, d + 1}, {box.markers[0], 2}, {box.markers[1], 2}, {box.closeIndex, d + 1}};
  std::int32_t position = y.RightWireOffset(a + 3, box.closeIndex);
  for (std::int32_t c = a + 4; c < y.ColumnCount(); ++c) {
    const TGrid::WireCell at = y.CellAtLeftWire(c, position);
    if (!at.aligned || !PlainWiresAt(y, c, at.index, d)) break;
    spans.push_back({at.index, d});
    position = y.RightWireOffset(c, at.index);
  }
  const std::vector<std::vector<CellWord>> bundlings = WireBundlings(d);
  for (std::size_t n = 1; n <= spans.size(); ++n) {
    ForEachBundlingChoice(bundlings.size(), n, [&](const std::vector<std::size_t>& choice) {
      TGrid x(y);
      for (std::size_t k = n; k-- > 0;) {
        const std::int32_t c = a + static_cast<std::int32_t>(k);
        x.ReplaceCells(c, spans[k].first, spans[k].first + spans[k].cells, bundlings[choice[k]]);
      }
      for (std::size_t k = 4; k-- > n;) x.DeleteColumn(a + static_cast<std::int32_t>(k));
      const std::int32_t end = spans[0].first + static_cast<std::int32_t>(bundlings[choice[0]].size());
      out.push_back({x, {kIntroduceBangJoinForkRule, {a, a + static_cast<std::int32_t>(n), spans[0].first, end}}});
    });
  }
}

// 40, 44 and 52 on y: a bang box of the shape the rule builds taken off,
// box by box, for the three rules at once.
void ReverseNewBangs(const TGrid& y, TCandidates& out) {
  for (std::int32_t c = 0; c < y.ColumnCount(); ++c)
    for (std::int32_t i = 0; i < y.Column(c).Count(); ++i) {
      TBoxTrace box;
      if (!TraceBox(y, c, i, box)) continue;
      ReverseEnclose(y, box, out);
      ReverseBangCross(y, box, out);
      ReverseBangJoinFork(y, box, out);
    }
}

// No step takes off the box that rule 40 puts round a block.
std::optional<TRuleStep> NoStepUndoes(const TGrid&, const TRuleStep&, const TGrid&) { return std::nullopt; }

constexpr TRuleSpec kRules[] = {
    {kEncloseInBangRule, "r0.  T = !-T", kSourceStaysKey, {kBangBoxesGroup, 3},
     OffersEnclosure, kPlainEdges, EncloseInBang,
     {.addsColumns = 2, .undoing = NoStepUndoes, .onTerm = ReverseNewBangs}},
    {kWidenBangRule, "r0.  !id = !more", kSourceStaysKey, {kBangBoxesGroup, 1},
     OffersWiderBang, kPlainEdges, WidenBang},
    {kNarrowBangRule, "r0.  !id = !less", kSourceStaysKey, {kBangBoxesGroup, 2},
     OffersNarrowerBang, kPlainEdges, NarrowBang},
    {kRemoveBangCrossRule, "r1.  !x = id", kSourceStaysKey, {kBangBoxesGroup, 4},
     OffersBangCrossRemoval, kPlainEdges, RemoveBangCross},
    {kIntroduceBangCrossRule, "r1.  id = !x", kSourceStaysKey, {kBangBoxesGroup, 5},
     OffersBangCrossIntroduction, kPlainEdges, IntroduceBangCross},
    {kRemoveBangJoinForkRule, "pouf.  !>< = -", kSourceStaysKey, {kLinesAndPoufsGroup, 4},
     OffersBangJoinForkRemoval, kAnyEdges, RemoveBangJoinFork},
    {kIntroduceBangJoinForkRule, "pouf.  - = !><", kSourceStaysKey, {kLinesAndPoufsGroup, 5},
     OffersBangJoinForkIntroduction, kAnyEdges, IntroduceBangJoinFork},
};

}  // namespace

std::span<const TRuleSpec> BangBoxRules() { return kRules; }
