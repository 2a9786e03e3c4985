// Applicability of the rules on columns, identities, crosses and cuts.
#include <vector>

#include "rule_applicability_block.h"

namespace {

bool IsIdentityCell(CellWord w) { return CellKind(w) == ckWire || CellKind(w) == ckBlank; }

bool IsIdentityColumn(const TVec& column) {
  for (std::int32_t i = 0; i < column.Count(); ++i)
    if (!IsIdentityCell(column.Get(i))) return false;
  return true;
}

bool SelectedIdentityColumn(const TSelectedBlock& b, std::int32_t column) {
  const TVec* cells = b.cells.Column(column);
  return cells && IsIdentityColumn(*cells);
}

// The second cross undoes the first: its bundles are the first's, swapped.
bool CrossesCancel(const TSelectedBlock& b, std::int32_t index) {
  return b.Is(0, index, ckCross) && b.Is(1, index, ckCross) && b.Count1(0, index) == b.Count2(1, index) &&
         b.Count2(0, index) == b.Count1(1, index);
}

// Follows a wire position rightwards from column 1 to column `to`; false as
// soon as it falls inside a cell. p ends as the position on the right side of
// the last column traced.
bool TraceRightwards(const TSelectedBlock& b, std::int32_t to, std::int32_t& p) {
  for (std::int32_t c = 1; c <= to; ++c) {
    const TGrid::WireCell at = b.cells.CellAtLeftWire(c, p);
    if (!at.aligned) return false;
    p = b.cells.RightWireOffset(c, at.index);
  }
  return true;
}

// A lower edge of a cell of column 0 (below cell `top`) that runs on as a
// cell boundary through every column of the block, and leaves the last
// column below cell `bottom`.
struct TCut {
  std::int32_t top;
  std::int32_t bottom;
};

std::vector<TCut> CutsOf(const TSelectedBlock& b) {
  std::vector<TCut> cuts;
  for (std::int32_t i = 0; i < b.CellCount(0); ++i) {
    std::int32_t k = i;
    bool through = true;
    for (std::int32_t c = 1; c < b.Columns() && through; ++c) {
      const TGrid::WireCell at = b.cells.CellAtLeftWire(c, b.cells.RightWireOffset(c - 1, k + 1));
      through = at.aligned;
      k = at.index - 1;
    }
    if (through) cuts.push_back({i, k});
  }
  return cuts;
}

// The rotation at a cut crosses the wires above the cut with those below
// it, on the left side of the block and again on its right side.
bool RotationWritable(const TSelectedBlock& b, TCut cut) {
  const std::int32_t upper = b.cells.LeftWireOffset(0, cut.top + 1);
  const std::int32_t upperR = b.cells.RightWireOffset(b.Last(), cut.bottom + 1);
  return TSelectedBlock::Writable(upper) && TSelectedBlock::Writable(b.LeftTotal(0) - upper) &&
         TSelectedBlock::Writable(upperR) && TSelectedBlock::Writable(b.RightTotal(b.Last()) - upperR);
}

}  // namespace

// 5. The columns go whole, so every cell of them, selected or not, must be a
// wire or a marker. One column at least must stay: a term without columns
// has lost its wires.
void OfferColumnDeletion(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() < 1 || b.Columns() >= b.grid.ColumnCount()) return;
  for (std::int32_t c = b.selection.firstColumn; c <= b.selection.LastColumn(); ++c)
    if (!IsIdentityColumn(*b.grid.Column(c))) return;
  rules.Push(5);
}

void OfferIdentityToFront(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() >= 2 && SelectedIdentityColumn(b, b.Last())) rules.Push(6);
}

void OfferIdentityToBack(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() >= 2 && SelectedIdentityColumn(b, 0)) rules.Push(7);
}

// 8. The wires below the cross's upper bundle must run along cell
// boundaries to the right end; the moved cross there is as wide as the
// two bundles the trace ends between.
void OfferCrossRight(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() < 2 || b.CellCount(0) != 1 || !b.Is(0, 0, ckCross)) return;
  std::int32_t p = b.Count2(0, 0);
  if (TraceRightwards(b, b.Last(), p) && TSelectedBlock::Writable(b.RightTotal(b.Last()) - p) &&
      TSelectedBlock::Writable(p))
    rules.Push(8);
}

// 9. The mirror image, traced leftwards from the last column's cross.
void OfferCrossLeft(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() < 2 || b.CellCount(b.Last()) != 1 || !b.Is(b.Last(), 0, ckCross)) return;
  std::int32_t p = b.Count1(b.Last(), 0);
  for (std::int32_t c = b.Last() - 1; c >= 0; --c) {
    const TGrid::WireCell at = b.cells.CellAtRightWire(c, p);
    if (!at.aligned) return;
    p = b.cells.LeftWireOffset(c, at.index);
  }
  if (TSelectedBlock::Writable(p) && TSelectedBlock::Writable(b.LeftTotal(0) - p)) rules.Push(9);
}

void OfferCrossSplits(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() != 1 || b.CellCount(0) != 1 || !b.Is(0, 0, ckCross)) return;
  if (b.Count2(0, 0) > 1) rules.Push(10);
  if (b.Count1(0, 0) > 1) rules.Push(11);
}

// 12, 13. A diagonal of equal crosses, one per column, stepping down (12) or
// up (13) by one wire per column. The cells beside the crosses must be
// single wires: the merged cross moves its bundle past all the wires
// beside it in column 0, and only then are they as many as the columns
// the staircase steps through.
void OfferCrossMerges(const TSelectedBlock& b, TVec& rules) {
  const std::int32_t n = b.Columns();
  if (n < 2) return;
  bool down = true, up = true;
  for (std::int32_t e = 0; e < n && (down || up); ++e) {
    if (b.CellCount(e) != n) return;
    std::int32_t cross = -1, above = 0, below = 0;
    for (std::int32_t j = 0; j < n; ++j) {
      if (b.Is(e, j, ckCross)) {
        if (cross >= 0) return;
        cross = j;
      } else if (b.Is(e, j, ckWire) && b.LeftOf(e, j) == 1) {
        (cross < 0 ? above : below) += b.LeftOf(e, j);
      } else {
        return;
      }
    }
    if (cross < 0) return;
    const std::int32_t c1 = b.Count1(e, cross), c2 = b.Count2(e, cross);
    const std::int32_t first = b.Find(0, ckCross);
    if (c1 != b.Count1(0, first) || c2 != b.Count2(0, first)) return;
    down = down && above == e && c2 == 1;
    up = up && below == e && c1 == 1;
  }
  const std::int32_t t = b.LeftTotal(0), cross = b.Find(0, ckCross);
  const std::int32_t upper = b.Count1(0, cross), lower = b.Count2(0, cross);
  if (down && TSelectedBlock::Writable(upper) && TSelectedBlock::Writable(t - upper)) rules.Push(12);
  if (up && TSelectedBlock::Writable(t - lower) && TSelectedBlock::Writable(lower)) rules.Push(13);
}

// 14, 15. Three crosses in a braid, cells a, b / c, d / e, f by column.
void OfferBraids(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() != 3 || b.CellCount(0) != 2 || b.CellCount(1) != 2 || b.CellCount(2) != 2) return;
  const bool wiresAdE = b.Is(0, 0, ckWire) && b.Is(1, 1, ckWire) && b.Is(2, 0, ckWire);
  const bool crossesBcF = b.Is(0, 1, ckCross) && b.Is(1, 0, ckCross) && b.Is(2, 1, ckCross);
  if (wiresAdE && crossesBcF) {
    const std::int32_t w = b.LeftOf(0, 0), p = b.Count1(0, 1), q = b.Count2(0, 1);
    // With bundles of different widths under the first cross, c and d as
    // tested here do not braid the same bundles: the result would connect
    // other wires. Only the equal widths make it a braid.
    if (p == q && b.Count1(1, 0) == w && b.Count2(1, 0) == p && b.LeftOf(1, 1) == q && b.LeftOf(2, 0) == q &&
        b.Count1(2, 1) == w && b.Count2(2, 1) == p)
      rules.Push(14);
  }
  const bool crossesAdE = b.Is(0, 0, ckCross) && b.Is(1, 1, ckCross) && b.Is(2, 0, ckCross);
  const bool wiresBcF = b.Is(0, 1, ckWire) && b.Is(1, 0, ckWire) && b.Is(2, 1, ckWire);
  if (crossesAdE && wiresBcF) {
    const std::int32_t p = b.Count1(0, 0), q = b.Count2(0, 0), r = b.LeftOf(0, 1);
    if (b.LeftOf(1, 0) == q && b.Count1(1, 1) == p && b.Count2(1, 1) == r && b.Count1(2, 0) == q &&
        b.Count2(2, 0) == r && b.LeftOf(2, 1) == p)
      rules.Push(15);
  }
}

void OfferCrossCancel(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() == 2 && b.CellCount(0) == 1 && b.CellCount(1) == 1 && CrossesCancel(b, 0)) rules.Push(16);
}

void OfferCrossPair(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() != 2 || b.CellCount(0) != 2 || b.CellCount(1) != 2) return;
  if (b.AllAre(0, ckWire) && b.AllAre(1, ckWire)) rules.Push(17);
}

// 18, 19. The crosses that absorb the wire take it into one of their bundles.
void OfferWireAbsorption(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() != 2 || b.CellCount(0) != 2 || b.CellCount(1) != 2) return;
  if (CrossesCancel(b, 0) && b.Is(0, 1, ckWire) && b.Is(1, 1, ckWire) && TSelectedBlock::Writable(b.Count1(0, 0)) &&
      TSelectedBlock::Writable(b.Count2(0, 0) + b.LeftOf(0, 1)))
    rules.Push(18);
  if (b.Is(0, 0, ckWire) && b.Is(1, 0, ckWire) && CrossesCancel(b, 1) &&
      TSelectedBlock::Writable(b.LeftOf(0, 0) + b.Count1(0, 1)) && TSelectedBlock::Writable(b.Count2(0, 1)))
    rules.Push(19);
}

// 20 to 22. Exactly two cuts split the block into an upper and a lower
// part; with more, the part above the first or below the last moves.
void OfferBlockRotations(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() < 1 || b.CellCount(0) < 2) return;
  const std::vector<TCut> cuts = CutsOf(b);
  if (cuts.size() == 2) {
    if (RotationWritable(b, cuts.front())) rules.Push(20);
  } else if (cuts.size() > 2) {
    if (RotationWritable(b, cuts.front())) rules.Push(21);
    if (RotationWritable(b, cuts[cuts.size() - 2])) rules.Push(22);
  }
}

// 23. Two crosses around a block whose parts meet the second cross where
// the first one left them.
void OfferOuterCrossRemoval(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() < 3 || b.CellCount(0) != 1 || b.CellCount(b.Last()) != 1) return;
  if (!b.Is(0, 0, ckCross) || !b.Is(b.Last(), 0, ckCross)) return;
  std::int32_t p = b.Count2(0, 0);
  if (TraceRightwards(b, b.Last() - 1, p) && b.Count1(b.Last(), 0) == p) rules.Push(23);
}
