/*
 * Lays out a grid in two sweeps that share one set of fills. The constructor goes left to right:
 * it spreads the right slice of one column over the next column's cells, lets MatchCells fit them,
 * and folds the result into the slice between the two. Room that is lacking on the left becomes a
 * fill. BackwardPassColumn then goes right to left, growing each slice and handing the demand on,
 * until slice 0 takes the rest.
 */
#include "drawing/term_layout.h"

#include "drawing/canvas.h"
#include "drawing/layout.h"
#include "drawing/layout_fills.h"

std::pair<TFraction, TFraction> TFillLists::SumFills(std::int32_t column, std::int32_t wire) const {
  TFraction unsatisfied = TFraction::Zero();
  TFraction all = TFraction::Zero();
  for (const TFillItem& fill : lists_[static_cast<std::size_t>(column)]) {
    if (fill.wire != wire) continue;
    if (!fill.satisfied) unsatisfied = Add(unsatisfied, fill.amount);
    all = Add(all, fill.amount);
  }
  return {unsatisfied, all};
}

namespace {

TFraction NotNegative(TFraction f) { return LessThan(f, 0) ? TFraction::Zero() : f; }

TFraction SumRange(const TVec& list, std::int32_t from, std::int32_t to) {
  TFraction sum = TFraction::Zero();
  for (std::int32_t i = from; i <= to; ++i) sum = Add(sum, GapAt(list, i));
  return sum;
}

// Fits the cells of column k between the wires arriving from the left (P,
// the previous slice spread over the cells) and records where the slices
// to the left must grow. Changes P, L and R.
void MatchCells(TColumnView column, std::int32_t k, TVec& P, TVec& L, TVec& R, TFillLists& fills) {
  // iP, iL and iR are the starts of the current groups in P, L and R. A group is the space above
  // the cell, its top margin, n - 1 inner gaps and its bottom margin: n + 2 entries for n ports. w
  // counts the inputs passed and names the gap a fill belongs to.
  std::int32_t iP = 0, iL = 0, iR = 0, w = 0;
  for (std::int32_t c = 0; c < column.Count(); ++c) {
    const CellWord cell = column.Get(c);
    const std::int32_t inA = LeftArity(cell);
    const std::int32_t outA = RightArity(cell);
    if (inA > 0) {
      // Room above the cell's first wire.
      const TFraction top = NotNegative(Sub(GapAt(L, iL + 1), GapAt(P, iP + 1)));
      // The room left over above the cell. With 3 in P, a margin of 1/2 and 1 in L, u = 3/2 goes
      // to both sides and the first wire stays at 1 + 3/2 + 1/2 = 3. A negative u is what the
      // slices to the left lack.
      TFraction u = Sub(Sub(GapAt(P, iP), top), GapAt(L, iL));
      if (LessThan(u, 0)) {
        fills.AddFill(k, w, Neg(u), true);
        u = TFraction::Zero();
      }
      GrowGap(R, iR, u);
      GrowGap(L, iL, u);

      // Spacing of the incoming wires against what the ports need.
      const TFraction sumP = SumRange(P, iP + 2, iP + inA);
      const TFraction sumL = SumRange(L, iL + 2, iL + inA);
      if (LessThan(sumP, sumL)) {
        TFraction a = TFraction::Zero(), b = TFraction::Zero();
        // Stretches the arriving gaps in proportion, through running totals, so that the fills add
        // up to sumL - sumP. Gaps 1 and 1 against a need of 3 give totals 3/2 and 3, hence two
        // fills of 1/2.
        for (std::int32_t i = 0; i <= inA - 2; ++i) {
          const TFraction x = GapAt(P, iP + 2 + i);
          const TFraction a2 = Add(a, x);
          const TFraction b2 = Div(Mul(a2, sumL), sumP);
          fills.AddFill(k, w + i + 1, Sub(Sub(b2, b), x), true);
          a = a2;
          b = b2;
        }
      } else if (LessThan(sumL, sumP)) {
        for (std::int32_t i = 0; i <= inA - 2; ++i) L.Put(iL + 2 + i, P.Get(iP + 2 + i));
        const TFraction diff = DivInt(Sub(sumP, sumL), 2);
        const TFraction rightTop = Add(GapAt(R, iR + 1), diff);
        const TFraction rightBottom = Add(GapAt(R, iR + outA + 1), diff);
        SetGap(R, iR + 1, rightTop);
        SetGap(R, iR + outA + 1, rightBottom);
      }

      // Room below the cell's last wire.
      const TFraction bottom = NotNegative(Sub(GapAt(L, iL + inA + 1), GapAt(P, iP + inA + 1)));
      TFraction v = Sub(GapAt(P, iP + inA + 2), bottom);
      if (LessThan(v, 0)) {
        fills.AddFill(k, w + inA, Neg(v), true);
        v = TFraction::Zero();
      }
      // This entry is also the space above the next group, so the next cell finds only what this
      // cell's bottom margin has left.
      SetGap(P, iP + inA + 2, v);
    }
    if (inA > 0) {
      iP += inA + 2;
      iL += inA + 2;
    }
    if (outA > 0) iR += outA + 2;
    w += inA;
  }
}

TFraction Unsatisfied(const TFillLists& fills, std::int32_t column, std::int32_t wire) {
  return fills.SumFills(column, wire).first;
}

// Carries the space the slices right of column c need over to its left.
void BackwardPassColumn(TColumnView column, std::int32_t c, TVec& S, TFillLists& fills) {
  std::int32_t w = 0, o = 0;
  for (std::int32_t i = 0; i < column.Count(); ++i) {
    const CellWord cell = column.Get(i);
    const std::int32_t inA = LeftArity(cell);
    const std::int32_t outA = RightArity(cell);
    if (outA > 0) {
      // a is what this slice still lacks above the cell's first output; b adds what it already
      // has. The slices further left have neither, so all of b is passed on as unsatisfied.
      const auto [a, b] = fills.SumFills(c + 1, o);
      if (GreaterThan(a, 0)) GrowGap(S, o, a);
      if (GreaterThan(b, 0)) fills.AddFill(c, w, b, false);
      TFraction x = TFraction::Zero(), y = TFraction::Zero();
      for (std::int32_t p = 0; p <= outA - 2; ++p) {
        const auto [ap, bp] = fills.SumFills(c + 1, o + 1 + p);
        x = Add(x, ap);
        y = Add(y, bp);
      }
      if (GreaterThan(x, 0))
        for (std::int32_t p = 0; p <= outA - 2; ++p) GrowGap(S, o + 1 + p, Unsatisfied(fills, c + 1, o + 1 + p));
      if (GreaterThan(y, 0)) {
        // Extra room between the outputs makes the cell taller, half above and half below its
        // inputs: y = 1 gives 1/2 at gap w and 1/2 at w + inA. Without inputs both halves land in
        // the same gap.
        const TFraction h = DivInt(y, 2);
        fills.AddFill(c, w, h, false);
        fills.AddFill(c, w + inA, h, false);
      }
    }
    w += inA;
    o += outA;
  }
  const auto [a, b] = fills.SumFills(c + 1, o);
  if (GreaterThan(a, 0)) GrowGap(S, o, a);
  if (GreaterThan(b, 0)) fills.AddFill(c, w, b, false);
}

}  // namespace

TTermLayout::TTermLayout(const TGrid& term, TCanvas& canvas)
    : term_(term), laidOutOn_(&canvas), spanCache_(&canvas) {
  const std::int32_t columns = term_.ColumnCount();
  if (columns == 0) return;
  TFillLists fills(columns);
  rows_.reserve(static_cast<std::size_t>(columns) + 1);

  const TColumnView first = term_.Column(0);
  rows_.push_back(CollapseSide(first, SideList(canvas, first, TSide::kLeft), TSide::kLeft));
  TVec prev = CollapseSide(first, SideList(canvas, first, TSide::kRight), TSide::kRight);

  for (std::int32_t k = 1; k < columns; ++k) {
    const TColumnView column = term_.Column(k);
    TVec P = ExpandSlice(column, prev);
    TVec L = SideList(canvas, column, TSide::kLeft);
    TVec R = SideList(canvas, column, TSide::kRight);
    MatchCells(column, k, P, L, R, fills);

    const CellWord below = P.Get(P.Count() - 1);
    L.Push(below);
    if (R.Count() < 2)
      SetGap(R, 0, SumOfGaps(L));  // no right ports: as tall as the left side
    else
      R.Push(below);

    TVec slice = CollapseSide(column, L, TSide::kLeft);
    const TVec spread = CollapseSide(column, P, TSide::kLeft);
    for (std::int32_t i = slice.Count(); i < spread.Count(); ++i) slice.Push(spread.Get(i));
    rows_.push_back(std::move(slice));
    prev = CollapseSide(column, R, TSide::kRight);
  }
  rows_.push_back(std::move(prev));

  // Right to left, because each call reads the fills of slice c + 1 and adds to those of slice c.
  // The rightmost slice has no column after it and needs no pass.
  for (std::int32_t c = columns - 2; c >= 0; --c)
    BackwardPassColumn(term_.Column(c), c, rows_[static_cast<std::size_t>(c) + 1], fills);

  // Whatever slice 0 still owes is added to it.
  std::int32_t wires = 0;
  for (std::int32_t i = 0; i < first.Count(); ++i) wires += LeftArity(first.Get(i));
  TVec& slice0 = rows_[0];
  for (std::int32_t i = 0; i <= wires; ++i) {
    const TFraction owed = Unsatisfied(fills, 0, i);
    if (GreaterThan(owed, 0)) GrowGap(slice0, i, owed);
  }
}
