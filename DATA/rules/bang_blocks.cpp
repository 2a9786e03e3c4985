// Rules that move the block S above a bang box into the box and back:
// S!T = !x.ST.x. Inside the box, two crosses carry S's wires past the
// box's own wires on the way in and on the way out.
#include "rules/bang_blocks.h"

#include <utility>
#include <vector>

#include "rules/rewrite_helpers.h"
#include "rules/rewrite_site.h"
#include "rules/selected_block.h"

namespace {

bool IsSized(const TSelectedBlock& b, std::int32_t column, std::int32_t index, std::uint32_t kind,
             std::int32_t size) {
  return b.Is(column, index, kind) && b.Count1(column, index) == size;
}

// Total left arity of the cells of a column from index first on.
std::int32_t LeftAritySince(const TBlockView& grid, std::int32_t column, std::int32_t first) {
  return TotalLeftArity(grid, column) - grid.LeftWireOffset(column, first);
}

// 45. r2.  S!T = !x.ST.x
// S above a box: wires over the bang in column 0, the box's marker traced
// through the middle columns, wires over the close in the last. The
// crosses that bring S's wires in and out are as wide as S where it meets
// the bang and where it meets the close.
bool OffersBangExtension(const TSelectedBlock& b) {
  if (b.Columns() < 2) return false;
  const std::int32_t bang = b.Find(0, ckBang);
  if (bang < 0 || !b.AllAre(0, ckWire, 0, bang) || !b.AllAre(0, ckWire, bang + 1)) return false;
  std::int32_t s = b.LeftTotal(0, 0, bang);
  const std::int32_t r = b.Count1(0, bang);
  if (s < 1 || !TSelectedBlock::Writable(s)) return false;
  for (std::int32_t c = 1; c <= b.Last() - 1; ++c) {
    const TGrid::WireCell marker = b.cells.CellAtLeftWire(c, s);
    if (!marker.aligned || !IsSized(b, c, marker.index, ckBlank, r)) return false;
    s = b.cells.RightWireOffset(c, marker.index);
  }
  const std::int32_t last = b.Last(), close = b.Find(last, ckClose);
  return close >= 0 && b.AllAre(last, ckWire, 0, close) && b.LeftTotal(last, 0, close) == s &&
         b.Count1(last, close) == r && b.AllAre(last, ckWire, close + 1) && TSelectedBlock::Writable(s);
}

// Column 0 holds S's wires above the bang, the last column S's wires above
// the close; in between, S lies above the box's marker.
void ExtendBangOverBlock(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t n = block.ColumnCount();
  std::int32_t bangAt = 0;
  while (bangAt < CellCount(block, 0) && CellKind(block.Cell(0, bangAt)) != ckBang) ++bangAt;
  const std::int32_t size = static_cast<std::int32_t>(CellCount1(block.Cell(0, bangAt)));
  std::int32_t above = block.LeftWireOffset(0, bangAt);  // S's wires where the column ends
  std::int32_t below = LeftAritySince(block, 0, bangAt);  // the wires below the box's own

  TReplacement replacement("rep in S!T = !xSTx");
  PushWires(AddColumn(replacement, {MakeBang(size)}), above + below);
  PushWires(AddColumn(replacement, {MakeBlank(size), MakeCross(size, above)}), below);
  for (std::int32_t l = 1; l <= n - 2; ++l) {
    const std::int32_t marker = block.CellAtLeftWire(l, above).index;
    above = block.RightWireOffset(l, marker);
    TCellColumn& column = AddColumn(replacement, {MakeBlank(size)});
    PushCells(column, block, l, 0, marker);
    PushCells(column, block, l, marker + 1, CellCount(block, l));
    below = TotalRightArity(block, l) - above - size - 1;
  }
  PushWires(AddColumn(replacement, {MakeBlank(size), MakeCross(above, size)}), below);
  PushWires(AddColumn(replacement, {MakeClose(size)}), below + above);
  site.InsertIdentityAfter();
  site.InsertIdentityBefore();
  site.Splice(replacement);
}

// Rule 46 reads each column between its two crosses as the box's marker,
// S's cells, then the box's contents. Cells with no left wires on S's lower
// edge may be either's: they stay in the box unless S needs their wires to
// reach the second cross as wide as it takes S out.
class TContentsReading {
 public:
  // The block's columns 2 to N - 3, S having `width` wires on its left in
  // column 2 and `widthOut` where the second cross takes them.
  TContentsReading(const TBlockView& block, std::int32_t width, std::int32_t widthOut)
      : block_(block), widthOut_(widthOut), starts_(static_cast<std::size_t>(block.ColumnCount())) {
    read_ = Read(2, width);
  }

  // Some reading meets the second cross.
  bool Reads() const { return read_; }
  // The first cell of the box's contents in the column.
  std::int32_t ContentsStart(std::int32_t column) const { return starts_[static_cast<std::size_t>(column)]; }

 private:
  // The columns from `column` on, S having `width` wires on its left.
  bool Read(std::int32_t column, std::int32_t width) {
    if (column >= block_.ColumnCount() - 2) return width == widthOut_;
    const std::pair<std::int32_t, std::int32_t> place{column, width};
    for (const auto& tried : unreadable_)
      if (tried == place) return false;
    const TGrid::WireCell below = block_.CellAtLeftWire(column, width + 1);  // past the marker and S
    if (below.aligned) {
      std::int32_t first = below.index;  // back over the cells lying on S's lower edge
      while (first > 1 && LeftArity(block_.Cell(column, first - 1)) == 0) --first;
      for (std::int32_t start = first; start <= below.index; ++start)
        if (Read(column + 1, block_.RightWireOffset(column, start) - 1)) {
          starts_[static_cast<std::size_t>(column)] = start;
          return true;
        }
    }
    unreadable_.push_back(place);
    return false;
  }

  const TBlockView& block_;
  std::int32_t widthOut_;
  std::vector<std::int32_t> starts_;  // by column
  std::vector<std::pair<std::int32_t, std::int32_t>> unreadable_;  // columns and widths that lead nowhere
  bool read_ = false;
};

// 46. r2.  !x.ST.x = S!T
// Rule 45's result: a box whose first and last marker columns cross S's
// wires into and out of it. The two cells that do so must be crosses,
// since the retraction replaces them by S's wires beside the box's.
bool OffersBangRetraction(const TSelectedBlock& b) {
  const std::int32_t n = b.Columns(), last = b.Last();
  if (n < 4 || !b.Is(0, 0, ckBang) || !b.Is(last, 0, ckClose)) return false;
  const std::int32_t q = b.Count1(0, 0);
  if (b.Count1(last, 0) != q || !b.Is(1, 1, ckCross) || b.Count1(1, 1) != q || !b.Is(n - 2, 1, ckCross) ||
      b.Count2(n - 2, 1) != q)
    return false;
  const std::int32_t d = b.Count2(1, 1);
  const std::int32_t a2 = b.Count1(n - 2, 1);
  if (!b.AllAre(0, ckWire, 1)) return false;
  const std::int32_t below0 = b.LeftTotal(0, 1) - d;
  if (!IsSized(b, 1, 0, ckBlank, q) || !b.WiresFrom(1, 2, below0)) return false;
  if (!IsSized(b, n - 2, 0, ckBlank, q) || !b.AllAre(n - 2, ckWire, 2)) return false;
  const std::int32_t below1 = b.LeftTotal(n - 2, 2);
  if (!b.AllAre(last, ckWire, 1)) return false;
  const std::int32_t below2 = b.LeftTotal(last, 1);
  for (std::int32_t c = 2; c <= n - 3; ++c)
    if (!IsSized(b, c, 0, ckBlank, q)) return false;
  return a2 + below1 == below2 && TContentsReading(b.cells, d, a2).Reads();
}

// The box's marker tops every column and S follows it, until the second
// cross takes S's wires out.
void RetractBangFromBlock(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t n = block.ColumnCount();
  const std::int32_t size = static_cast<std::int32_t>(CellCount1(block.Cell(1, 0)));
  std::int32_t width = static_cast<std::int32_t>(CellCount2(block.Cell(1, 1)));  // S's wires
  std::int32_t below = LeftAritySince(block, 1, 2);
  const TContentsReading reading(block, width, static_cast<std::int32_t>(CellCount1(block.Cell(n - 2, 1))));
  if (!reading.Reads()) return;

  TReplacement replacement("rep in !xSTx = S!T");
  PushWires(AddColumn(replacement), width + below);
  TCellColumn& opening = AddColumn(replacement);
  PushWires(opening, width);
  opening.Push(MakeBang(size));
  PushWires(opening, below);
  for (std::int32_t l = 2; l <= n - 3; ++l) {
    const std::int32_t contents = reading.ContentsStart(l);
    width = block.RightWireOffset(l, contents) - 1;
    TCellColumn& column = AddColumn(replacement);
    PushCells(column, block, l, 1, contents);
    column.Push(MakeBlank(size));
    PushCells(column, block, l, contents, CellCount(block, l));
    below = TotalRightArity(block, l) - width - size - 1;
  }
  TCellColumn& closing = AddColumn(replacement);
  PushWires(closing, width);
  closing.Push(MakeClose(size));
  PushWires(closing, below);
  PushWires(AddColumn(replacement), below + width);
  site.Splice(replacement);
}

constexpr TRuleSpec kRules[] = {
    {kExtendBangOverBlockRule, "r2.  S!T = !x.ST.x", kSourceStaysKey, {kBangBoxesGroup, 6},
     OffersBangExtension, kPlainEdges, ExtendBangOverBlock},
    {kRetractBangFromBlockRule, "r2.  !x.ST.x = S!T", kSourceStaysKey, {kBangBoxesGroup, 7},
     OffersBangRetraction, kPlainEdges, RetractBangFromBlock},
};

}  // namespace

std::span<const TRuleSpec> BangBlockRules() { return kRules; }
