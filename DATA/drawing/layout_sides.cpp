/*
 * Turns the ports of a column's cells into gaps and converts between two forms of them. SideList
 * keeps a group per cell with ports, made from what PortGaps returns. CollapseSide folds the
 * groups into a slice, with one gap above each wire and one below the last, and ExpandSlice goes
 * the other way. They step through the lists by n + 2 entries for n ports, so a change to the
 * shape of a group touches all three.
 */
#include <algorithm>

#include "drawing/canvas.h"
#include "drawing/layout.h"
#include "model/text_table.h"

TFraction SumOfGaps(const TVec& list) {
  TFraction sum = TFraction::Zero();
  for (std::int32_t i = 0; i < list.Count(); ++i) sum = Add(sum, GapAt(list, i));
  return sum;
}

namespace {

void PushGap(TVec& list, TFraction value) { list.Push(PackFraction(value)); }

void PushOnes(TVec& list, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) PushGap(list, TFraction::FromInt(1));
}

// Ports one unit apart, centred in a cell d units tall.
void GenericSide(TVec& list, std::int32_t ports, std::int32_t d) {
  if (ports == 0) {
    PushGap(list, TFraction::FromInt(d));
    return;
  }
  // What the ports - 1 unit gaps leave of d, split evenly into two margins. Two ports in a cell 3
  // units tall give e = 2 and the gaps 1, 1, 1, which add up to d again.
  const std::int32_t e = std::max(0, d - ports + 1);
  PushGap(list, Normalise(e, 2));
  PushOnes(list, ports - 1);
  PushGap(list, Normalise(e, 2));
}

// K outputs and L inputs: the outer ports a quarter unit inside the cell.
void BracketSide(TVec& list, std::int32_t ports) {
  PushGap(list, {1, 4});
  PushGap(list, {3, 4});
  PushOnes(list, std::max(0, ports - 3));
  PushGap(list, {3, 4});
  PushGap(list, {1, 4});
}

// K inputs and L outputs: one unit apart with a unit of margin.
void BackSide(TVec& list, std::int32_t ports) {
  // Two ports come to 3 units here, as four ports do in BracketSide: 1/4 + 3/4 + 1 + 3/4 + 1/4.
  PushGap(list, TFraction::FromInt(1));
  PushOnes(list, std::max(0, ports - 1));
  PushGap(list, TFraction::FromInt(1));
}

// A paper label is sized in layout units and fits one unit.
std::int32_t LabelledHeight(TCanvas& canvas, CellWord cell, std::int32_t d) {
  if (canvas.PaperStyle()) return std::max(d, 1);
  canvas.SetFont("Times New Roman", 7);
  return std::max(d, (canvas.TextHeight(CellLabel(cell)) + 8) / 16);
}

}  // namespace

void PortGaps(TCanvas& canvas, CellWord cell, TVec& left, TVec& right) {
  const std::int32_t inA = LeftArity(cell);
  const std::int32_t outA = RightArity(cell);
  switch (CellKind(cell)) {
    case ckBigK:
      BackSide(left, inA);
      BracketSide(right, outA);
      return;
    case ckSmallK:
    case ckSmallL:
      PushGap(left, {1, 4});
      PushGap(left, {1, 4});
      PushGap(right, {1, 4});
      PushGap(right, {1, 4});
      return;
    case ckBigL:
      BracketSide(left, inA);
      BackSide(right, outA);
      return;
    default:
      break;
  }
  std::int32_t d = std::max(inA, outA);
  if (CellKind(cell) == ckBox || CellKind(cell) == ckAtom) d = LabelledHeight(canvas, cell, d);
  GenericSide(left, inA, d);
  GenericSide(right, outA, d);
}

TVec SideList(TCanvas& canvas, TColumnView column, TSide side) {
  TVec list;
  if (column.Count() == 0) {
    PushGap(list, TFraction::FromInt(1));
    return list;
  }
  TFraction acc = TFraction::Zero();
  // Kept apart from acc so that port-less cells at the bottom get their entry even if their
  // heights add up to 0.
  bool pending = false;
  for (std::int32_t i = 0; i < column.Count(); ++i) {
    const CellWord cell = column.Get(i);
    TVec left, right;
    PortGaps(canvas, cell, left, right);
    const TVec& gaps = side == TSide::kLeft ? left : right;
    if (Arity(cell, side) == 0) {
      acc = Add(acc, GapAt(gaps, 0));
      pending = true;
      continue;
    }
    PushGap(list, acc);
    acc = TFraction::Zero();
    pending = false;
    for (std::int32_t g = 0; g < gaps.Count(); ++g) list.Push(gaps.Get(g));
  }
  if (pending) PushGap(list, acc);
  return list;
}

TVec CollapseSide(TColumnView column, const TVec& list, TSide side) {
  if (column.Count() == 0) return list;
  TVec slice;
  TFraction acc = TFraction::Zero();
  std::int32_t i = 0;
  for (std::int32_t c = 0; c < column.Count(); ++c) {
    const std::int32_t n = Arity(column.Get(c), side);
    if (n == 0) continue;
    // Joins the previous cell's bottom margin, the space between and this cell's top margin into
    // one gap. Two one-port cells of height 1 have the list 0, 1/2, 1/2, 0, 1/2, 1/2 and give the
    // slice 1/2, 1, 1/2.
    acc = Add(Add(acc, GapAt(list, i)), GapAt(list, i + 1));
    PushGap(slice, acc);
    for (std::int32_t g = i + 2; g <= i + n; ++g) slice.Push(PackFraction(GapAt(list, g)));
    acc = GapAt(list, i + n + 1);
    i += n + 2;
  }
  // A list without a trailing space is fine here, since reading past its end gives 0.
  PushGap(slice, Add(acc, GapAt(list, i)));
  for (++i; i < list.Count(); ++i) slice.Push(list.Get(i));
  return slice;
}

TVec ExpandSlice(TColumnView column, const TVec& slice) {
  if (column.Count() == 0) return slice;
  TVec spread;
  std::int32_t c = 0;
  for (std::int32_t k = 0; k < column.Count(); ++k) {
    const std::int32_t n = LeftArity(column.Get(k));
    if (n == 0) continue;
    // The whole gap goes into the space above the cell and both margins start at 0; MatchCells
    // takes the margins out of that space later. Folding the result over the left side therefore
    // gives the same gaps back.
    spread.Push(PackFraction(GapAt(slice, c)));
    PushGap(spread, TFraction::Zero());
    for (std::int32_t g = c + 1; g <= c + n - 1; ++g) spread.Push(PackFraction(GapAt(slice, g)));
    PushGap(spread, TFraction::Zero());
    c += n;
  }
  spread.Push(PackFraction(GapAt(slice, c)));
  for (++c; c < slice.Count(); ++c) spread.Push(slice.Get(c));
  return spread;
}
