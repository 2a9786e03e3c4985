// Rewrites of forks and joins: associativity (B8), the join-fork exchange
// (T7), crosses beside them (B2), widening and narrowing (B7) and the line.
#include "grid.h"
#include "rewrite_helpers.h"

// <.-< = <.<- and back: the two cells after the fork change places.
void TGrid::SwapSecondColumnCells() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  // The direction affects only the label. Both cells take n wires from the fork, so the same swap
  // serves either way and the block still ends in 3n wires.
  const bool wireAbove = CellKind(block.Cell(1, 0)) == ckWire;
  TGrid replacement(wireAbove ? "rep in <.-< = <.<-" : "rep in <.<- = <.-<");
  AddColumn(replacement, {block.Cell(0, 0)});
  AddColumn(replacement, {block.Cell(1, 1), block.Cell(1, 0)});
  ReplaceSelection(replacement);
}

// ->.> = >-.> and back: the two cells before the join change places.
void TGrid::SwapFirstColumnCells() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const bool wireAbove = CellKind(block.Cell(0, 0)) == ckWire;
  TGrid replacement(wireAbove ? "rep in ->.> = >-.>" : "rep in >-.> = ->.>");
  // Both cells hand n wires to the join, so it fits unchanged after the swap.
  AddColumn(replacement, {block.Cell(0, 1), block.Cell(0, 0)});
  AddColumn(replacement, {block.Cell(1, 0)});
  ReplaceSelection(replacement);
}

// <-.-> = >< and -<.>- = ><.
void TGrid::ForkJoinToJoinFork() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord top = subGrid->Cell(0, 0);
  // A fork and a wire cell both have n wires on their left, so the top cell gives the bundle size
  // in either form. The right side would give 2n when the fork is on top.
  const std::int32_t n = LeftArity(top);
  TGrid replacement(CellKind(top) == ckFork ? "rep in <-.-> = ><" : "rep in -<.>- = ><");
  AddColumn(replacement, {MakeJoin(n)});
  AddColumn(replacement, {MakeFork(n)});
  ReplaceSelection(replacement);
}

// Undoes ForkJoinToJoinFork with the fork on the upper bundle. For n = 1, two wires come in, three
// run between the columns and two go out. The size is read from the join's right side, because its
// left side counts both bundles.
void TGrid::JoinForkToUpperPair() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t n = RightArity(subGrid->Cell(0, 0));
  TGrid replacement("rep in >< = <-.->");
  AddColumn(replacement, {MakeFork(n), MakeWire(n)});
  AddColumn(replacement, {MakeWire(n), MakeJoin(n)});
  ReplaceSelection(replacement);
}

// The same with the fork on the lower bundle, so the middle copy is joined with the upper one.
void TGrid::JoinForkToLowerPair() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t n = RightArity(subGrid->Cell(0, 0));
  TGrid replacement("rep in >< = -<.>-");
  AddColumn(replacement, {MakeWire(n), MakeFork(n)});
  AddColumn(replacement, {MakeJoin(n), MakeWire(n)});
  ReplaceSelection(replacement);
}

// <.x = <: both copies of a fork are alike, so crossing them changes nothing.
void TGrid::DropCrossAfterFork() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord fork = subGrid->Cell(0, 0);
  TGrid replacement("rep in <x = <");
  AddColumn(replacement, {fork});
  // The cross's column stays as plain wires, which keeps the block two columns wide. It carries
  // both copies, hence the fork's right arity.
  PushWires(AddColumn(replacement), RightArity(fork));
  ReplaceSelection(replacement);
}

// Mirror image of DropCrossAfterFork: the join stays in the second column, and the first becomes
// as many wires as the join takes in.
void TGrid::DropCrossBeforeJoin() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord join = subGrid->Cell(1, 0);
  TGrid replacement("rep in x> = >");
  PushWires(AddColumn(replacement), LeftArity(join));
  AddColumn(replacement, {join});
  ReplaceSelection(replacement);
}

// The inverse of DropCrossAfterFork. The cross exchanges the two copies, so each of its sides is
// the fork's left arity, not the full 2n wires behind it.
void TGrid::AddCrossAfterFork() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord fork = subGrid->Cell(0, 0);
  const std::int32_t n = LeftArity(fork);
  TGrid replacement("rep in <.-- = <.x");
  AddColumn(replacement, {fork});
  AddColumn(replacement, {MakeCross(n, n)});
  ReplaceSelection(replacement);
}

// The inverse of DropCrossBeforeJoin; each side of the cross is one bundle, the size of the join's
// output.
void TGrid::AddCrossBeforeJoin() {
  if (!HasSelectedBlock(*this)) return;
  const CellWord join = subGrid->Cell(1, 0);
  const std::int32_t n = RightArity(join);
  TGrid replacement("rep in --.> = x.>");
  AddColumn(replacement, {MakeCross(n, n)});
  AddColumn(replacement, {join});
  ReplaceSelection(replacement);
}

// > = -x-.>: a join of d pairs of wires becomes d single joins, the two
// bundles interleaved by a triangle of crosses in front.
void TGrid::ExpandJoin() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t d = RightArity(subGrid->Cell(0, 0));
  // The result needs d columns, so d - 1 are inserted in front of the join. The size d is read
  // beforehand, while the join is still in the first column.
  for (std::int32_t i = 1; i < d; ++i) InsertIdentityBefore();
  TGrid replacement("rep in > = expand");
  // Every column is 2d wires high. For d = 3, a1 a2 a3 b1 b2 b3 becomes a1 a2 b1 a3 b2 b3 after
  // one cross and a1 b1 a2 b2 a3 b3 after two, which puts the partners side by side for the single
  // joins. For d = 1 the loop does nothing.
  for (std::int32_t j = 0; j < d - 1; ++j) {
    TVec& column = AddColumn(replacement);
    PushWires(column, d - j - 1);
    PushCopies(column, j + 1, MakeCross(1, 1));
    PushWires(column, d - j - 1);
  }
  PushCopies(AddColumn(replacement), d, MakeJoin(1));
  ReplaceSelection(replacement);
}

// < = <.-x-: the mirror image, single forks first, the triangle behind.
void TGrid::ExpandFork() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t n = LeftArity(subGrid->Cell(0, 0));
  for (std::int32_t i = 1; i < n; ++i) InsertIdentityAfter();
  TGrid replacement("rep in < = expand");
  PushCopies(AddColumn(replacement), n, MakeFork(1));
  // Sorts the pairs back into two bundles. For n = 3, a a b b c c becomes a b a c b c after two
  // crosses and a b c a b c after one.
  for (std::int32_t i = 1; i < n; ++i) {
    TVec& column = AddColumn(replacement);
    PushWires(column, i);
    PushCopies(column, n - i, MakeCross(1, 1));
    PushWires(column, i);
  }
  ReplaceSelection(replacement);
}

// The inverse of ExpandFork. Only the column count and the wires entering on the left are read, so
// the block must already have the expanded shape. Three single forks over three columns become one
// fork of 3 and two columns of 6 wires.
void TGrid::CollapseFork() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const std::int32_t n = block.ColumnCount();
  const std::int32_t d = TotalLeftArity(block, 0);
  TGrid replacement("rep in < collaps");
  AddColumn(replacement, {MakeFork(d)});
  for (std::int32_t i = 1; i < n; ++i) PushWires(AddColumn(replacement), 2 * d);
  ReplaceSelection(replacement);
}

// The inverse of ExpandJoin, with the join in the last column. Its size comes from the right side
// of the block, where each single join leaves one wire; the left side would count both bundles.
void TGrid::CollapseJoin() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const std::int32_t n = block.ColumnCount();
  const std::int32_t f = TotalRightArity(block, n - 1);
  TGrid replacement("rep in > collaps");
  for (std::int32_t i = 1; i < n; ++i) PushWires(AddColumn(replacement), 2 * f);
  AddColumn(replacement, {MakeJoin(f)});
  ReplaceSelection(replacement);
}

// line.  <.> = -.-
void TGrid::RemoveForkJoin() {
  if (!HasSelectedBlock(*this)) return;
  // The fork's left arity is the number of wires passing through; both columns remain, so the
  // block keeps its width.
  const std::int32_t m = LeftArity(subGrid->Cell(0, 0));
  TGrid replacement("rep in <> = -");
  PushWires(AddColumn(replacement), m);
  PushWires(AddColumn(replacement), m);
  ReplaceSelection(replacement);
}

// The inverse of RemoveForkJoin. The wires of all cells in the first column are added up, so wire
// cells of 2 and 1 become a single fork and join of 3.
void TGrid::IntroduceForkJoin() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t d = TotalLeftArity(*subGrid, 0);
  TGrid replacement("rep in -- = <>");
  AddColumn(replacement, {MakeFork(d)});
  AddColumn(replacement, {MakeJoin(d)});
  ReplaceSelection(replacement);
}
