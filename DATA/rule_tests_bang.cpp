// Applicability of the rules on bang boxes.
#include "rule_applicability_block.h"

namespace {

bool IsSized(const TSelectedBlock& b, std::int32_t column, std::int32_t index, std::uint32_t kind,
             std::int32_t size) {
  return b.Is(column, index, kind) && b.Count1(column, index) == size;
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

bool IsCross(const TSelectedBlock& b, std::int32_t column, std::int32_t index, std::int32_t c1, std::int32_t c2) {
  return b.Is(column, index, ckCross) && b.Count1(column, index) == c1 && b.Count2(column, index) == c2;
}

}  // namespace

// 41, 42. A box of size r around plain wires. It grows while its new size
// can be written; a box of size 0 has nothing to lose.
void OfferBangResize(const TSelectedBlock& b, TVec& rules) {
  const std::int32_t last = b.Last();
  if (b.Columns() < 2 || b.CellCount(0) != 1 || !b.Is(0, 0, ckBang) || b.CellCount(last) != 1) return;
  const std::int32_t r = b.Count1(0, 0);
  if (!IsSized(b, last, 0, ckClose, r)) return;
  for (std::int32_t c = 1; c < last; ++c)
    if (!IsSized(b, c, 0, ckBlank, r) || !b.WiresFrom(c, 1, r)) return;
  if (TSelectedBlock::Writable(r + 1)) rules.Push(41);
  if (r > 0) rules.Push(42);
}

void OfferEnclosure(const TSelectedBlock&, TVec& rules) { rules.Push(40); }

// 43. A box whose marker column is one cross exchanging the box's wires
// with as many passing wires.
void OfferBangCrossRemoval(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() != 3 || b.CellCount(1) != 2) return;
  const std::int32_t r = b.Count1(0, 0);
  if (b.Is(0, 0, ckBang) && b.Is(1, 0, ckBlank) && IsCross(b, 1, 1, r, r) && IsSized(b, 2, 0, ckClose, r) &&
      b.WiresFrom(0, 1, r) && b.WiresFrom(2, 1, r))
    rules.Push(43);
}

// 44. The new box is as large as the column of wires.
void OfferBangCrossIntroduction(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() == 1 && b.AllAre(0, ckWire) && TSelectedBlock::Writable(b.LeftTotal(0))) rules.Push(44);
}

// 45. S above a box: wires over the bang in column 0, the box's marker
// traced through the middle columns, wires over the close in the last.
// The crosses that bring S's wires in and out are as wide as S where it
// meets the bang and where it meets the close.
void OfferBangExtension(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() < 2) return;
  const std::int32_t bang = b.Find(0, ckBang);
  if (bang < 0 || !b.AllAre(0, ckWire, 0, bang) || !b.AllAre(0, ckWire, bang + 1)) return;
  std::int32_t s = b.LeftTotal(0, 0, bang);
  const std::int32_t r = b.Count1(0, bang);
  if (s < 1 || !TSelectedBlock::Writable(s)) return;
  for (std::int32_t c = 1; c <= b.Last() - 1; ++c) {
    const TGrid::WireCell marker = b.cells.CellAtLeftWire(c, s);
    if (!marker.aligned || !IsSized(b, c, marker.index, ckBlank, r)) return;
    s = b.cells.RightWireOffset(c, marker.index);
  }
  const std::int32_t last = b.Last(), close = b.Find(last, ckClose);
  if (close < 0 || !b.AllAre(last, ckWire, 0, close) || b.LeftTotal(last, 0, close) != s ||
      b.Count1(last, close) != r || !b.AllAre(last, ckWire, close + 1) || !TSelectedBlock::Writable(s))
    return;
  rules.Push(45);
}

// 46. Rule 45's result: a box whose first and last marker columns cross
// S's wires into and out of it. The two cells that do so must be crosses,
// since the retraction replaces them by S's wires beside the box's.
void OfferBangRetraction(const TSelectedBlock& b, TVec& rules) {
  const std::int32_t n = b.Columns(), last = b.Last();
  if (n < 4 || !b.Is(0, 0, ckBang) || !b.Is(last, 0, ckClose)) return;
  const std::int32_t q = b.Count1(0, 0);
  if (b.Count1(last, 0) != q || !b.Is(1, 1, ckCross) || b.Count1(1, 1) != q || !b.Is(n - 2, 1, ckCross) ||
      b.Count2(n - 2, 1) != q)
    return;
  std::int32_t d = b.Count2(1, 1);
  const std::int32_t a2 = b.Count1(n - 2, 1);
  if (!b.AllAre(0, ckWire, 1)) return;
  const std::int32_t below0 = b.LeftTotal(0, 1) - d;
  if (!IsSized(b, 1, 0, ckBlank, q) || !b.WiresFrom(1, 2, below0)) return;
  if (!IsSized(b, n - 2, 0, ckBlank, q) || !b.AllAre(n - 2, ckWire, 2)) return;
  const std::int32_t below1 = b.LeftTotal(n - 2, 2);
  if (!b.AllAre(last, ckWire, 1)) return;
  const std::int32_t below2 = b.LeftTotal(last, 1);
  for (std::int32_t c = 2; c <= n - 3; ++c) {
    if (!IsSized(b, c, 0, ckBlank, q)) return;
    const TGrid::WireCell below = b.cells.CellAtLeftWire(c, d + 1);
    if (!below.aligned) return;
    d = b.cells.RightWireOffset(c, below.index) - 1;
  }
  if (d == a2 && a2 + below1 == below2) rules.Push(46);
}

// 47, 48. Two directly nested boxes; 48 also needs the two crosses that
// rule 47 puts inside both.
void OfferNestedBangCrossing(const TSelectedBlock& b, TVec& rules) {
  std::int32_t f = 0, g = 0;
  if (!NestedBoxes(b, f, g)) return;
  rules.Push(47);
  const std::int32_t n = b.Columns();
  if (n >= 6 && IsCross(b, 2, 2, g, f) && IsCross(b, n - 3, 2, f, g) && b.AllAre(2, ckWire, 3) &&
      b.AllAre(n - 3, ckWire, 3))
    rules.Push(48);
}

// 51. A box of size B holding a join of B wires, then a fork of B wires.
void OfferBangJoinForkRemoval(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() != 4 || b.CellCount(0) < 2 || b.CellCount(3) < 2 || b.CellCount(1) != 2 || b.CellCount(2) != 2)
    return;
  const std::int32_t size = b.Count1(0, 0);
  if (b.Is(0, 0, ckBang) && b.WiresFrom(0, 1, size) && IsSized(b, 1, 0, ckBlank, size) && b.Is(1, 1, ckJoin) &&
      b.RightOf(1, 1) == size && IsSized(b, 2, 0, ckBlank, size) && b.Is(2, 1, ckFork) &&
      b.LeftOf(2, 1) == size && IsSized(b, 3, 0, ckClose, size) && b.WiresFrom(3, 1, size))
    rules.Push(51);
}

// 52. The box, its join and its fork are as wide as the block.
void OfferBangJoinForkIntroduction(const TSelectedBlock& b, TVec& rules) {
  if (b.Columns() < 1 || !TSelectedBlock::Writable(b.LeftTotal(0))) return;
  for (std::int32_t c = 0; c < b.Columns(); ++c)
    if (!b.AllAre(c, ckWire) || b.LeftTotal(c) != b.LeftTotal(0)) return;
  rules.Push(52);
}
