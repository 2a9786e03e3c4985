// Rewrites of crosses: splitting and merging (B5), the braid (T10),
// cancelling pairs (B4) and absorbing a wire beside a pair (T13).
#include "grid.h"
#include "rewrite_helpers.h"

namespace {

std::int32_t Count1(CellWord cell) { return static_cast<std::int32_t>(CellCount1(cell)); }
std::int32_t Count2(CellWord cell) { return static_cast<std::int32_t>(CellCount2(cell)); }

}  // namespace

// x = x-.-x: the cross that moves e wires below d wires becomes d crosses
// that move them below one wire at a time, stepping down.
void TGrid::SplitCrossBottom() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord cross = subGrid->Cell(0, 0);
  const std::int32_t e = Count1(cross), d = Count2(cross);
  for (std::int32_t i = 1; i < d; ++i) InsertIdentityAfter();
  TGrid replacement("rep in X=-.-X");
  for (std::int32_t j = 0; j < d; ++j) {
    TVec& column = AddColumn(replacement);
    PushWires(column, j);
    column.Push(MakeCross(e, 1));
    PushWires(column, d - j - 1);
  }
  ReplaceSelection(replacement);
}

// x = -x.x-: the same, one wire at a time from the bottom of the upper
// bundle, stepping up.
void TGrid::SplitCrossTop() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord cross = subGrid->Cell(0, 0);
  const std::int32_t d = Count1(cross), h = Count2(cross);
  for (std::int32_t i = 1; i < d; ++i) InsertIdentityAfter();
  TGrid replacement("rep in X = -X.X-");
  for (std::int32_t j = 0; j < d; ++j) {
    TVec& column = AddColumn(replacement);
    PushWires(column, d - j - 1);
    column.Push(MakeCross(1, h));
    PushWires(column, j);
  }
  ReplaceSelection(replacement);
}

// x-.-x = x: the merged cross stands in the first column, the others
// become plain wires.
void TGrid::MergeCrossesBottom() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t a = Count1(subGrid->Cell(0, 0));
  const std::int32_t t = TotalLeftArity(*subGrid, 0);
  TGrid replacement("rep in X-.-X = X");
  AddColumn(replacement, {MakeCross(a, t - a)});
  for (std::int32_t i = 0; i < t - a - 1; ++i) PushWires(AddColumn(replacement), t);
  ReplaceSelection(replacement);
}

void TGrid::MergeCrossesTop() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t b = Count2(subGrid->Cell(0, CellCount(*subGrid, 0) - 1));
  const std::int32_t t = TotalLeftArity(*subGrid, 0);
  TGrid replacement("rep in -X.X- = X");
  AddColumn(replacement, {MakeCross(t - b, b)});
  for (std::int32_t i = 0; i < t - b - 1; ++i) PushWires(AddColumn(replacement), t);
  ReplaceSelection(replacement);
}

// -x.x-.-x = x-.-x.x-: three bundles w, b, a reversed the other way round.
void TGrid::BraidLowerFirst() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t w = LeftArity(subGrid->Cell(0, 0));
  const CellWord cross = subGrid->Cell(0, 1);
  const std::int32_t b = Count1(cross), a = Count2(cross);
  TGrid replacement("rep in -X.X-.-X = rev");
  AddColumn(replacement, {MakeCross(w, b), MakeWire(a)});
  AddColumn(replacement, {MakeWire(b), MakeCross(w, a)});
  AddColumn(replacement, {MakeCross(b, a), MakeWire(w)});
  ReplaceSelection(replacement);
}

void TGrid::BraidUpperFirst() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord cross = subGrid->Cell(0, 0);
  const std::int32_t w = Count1(cross), b = Count2(cross);
  const std::int32_t a = LeftArity(subGrid->Cell(0, 1));
  TGrid replacement("rep in X-.-X.X- = rev");
  AddColumn(replacement, {MakeWire(w), MakeCross(b, a)});
  AddColumn(replacement, {MakeCross(w, a), MakeWire(b)});
  AddColumn(replacement, {MakeWire(a), MakeCross(w, b)});
  ReplaceSelection(replacement);
}

// x.x = --.--: a cross followed by its inverse passes every wire straight.
void TGrid::CancelCrossPair() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord cross = subGrid->Cell(0, 0);
  const std::int32_t b = Count1(cross) + Count2(cross);
  TGrid replacement("rep in X.X = --.--");
  PushWires(AddColumn(replacement), b);
  PushWires(AddColumn(replacement), b);
  ReplaceSelection(replacement);
}

void TGrid::IntroduceCrossPair() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t b = LeftArity(subGrid->Cell(0, 0));
  const std::int32_t a = LeftArity(subGrid->Cell(0, 1));
  TGrid replacement("rep in --.-- = x.x");
  AddColumn(replacement, {MakeCross(b, a)});
  AddColumn(replacement, {MakeCross(a, b)});
  ReplaceSelection(replacement);
}

// x-.x- = x.x: the wire below a cross pair joins the lower bundle.
void TGrid::AbsorbWireBelow() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord cross = subGrid->Cell(0, 0);
  const std::int32_t g = Count1(cross);
  const std::int32_t b = Count2(cross) + LeftArity(subGrid->Cell(0, 1));
  TGrid replacement("rep in x-.x- = x.x");
  AddColumn(replacement, {MakeCross(g, b)});
  AddColumn(replacement, {MakeCross(b, g)});
  ReplaceSelection(replacement);
}

// -x.-x = x.x: the wire above a cross pair joins the upper bundle.
void TGrid::AbsorbWireAbove() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord cross = subGrid->Cell(0, 1);
  const std::int32_t g = LeftArity(subGrid->Cell(0, 0)) + Count1(cross);
  const std::int32_t b = Count2(cross);
  TGrid replacement("rep in -x.-x = x.x");
  AddColumn(replacement, {MakeCross(g, b)});
  AddColumn(replacement, {MakeCross(b, g)});
  ReplaceSelection(replacement);
}
