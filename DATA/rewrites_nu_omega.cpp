// Rewrites of nu and omega cells: B1 (a fork or join meeting them leaves a
// wire) and "pouf. nw" (a nu straight into an omega vanishes).
#include "grid.h"
#include "rewrite_helpers.h"

namespace {

// The selected wire that survives, standing in both columns.
void ReplaceByWire(TGrid& grid, CellWord wire, const char* label) {
  // Repeating the cell in both columns keeps the block's width and carries the wire's size over
  // unchanged.
  TGrid replacement(label);
  AddColumn(replacement, {wire});
  AddColumn(replacement, {wire});
  grid.ReplaceSelection(replacement);
}

}  // namespace

// The omega ends the fork's upper copy, so the surviving wire is the lower cell of the second
// column.
void TGrid::RemoveForkOmegaAbove() {
  if (HasSelectedBlock(*this)) ReplaceByWire(*this, subGrid->Cell(1, 1), "rep in <w- = -");
}

// Here the wire enters beside the nu, so it is taken from the first column, below the nu.
void TGrid::RemoveNuJoinAbove() {
  if (HasSelectedBlock(*this)) ReplaceByWire(*this, subGrid->Cell(0, 1), "rep in n-> = -");
}

// With the omega below, the surviving wire is the upper cell of the second column.
void TGrid::RemoveForkOmegaBelow() {
  if (HasSelectedBlock(*this)) ReplaceByWire(*this, subGrid->Cell(1, 0), "rep in <-w = -");
}

// With the nu below, the surviving wire is the upper cell of the first column.
void TGrid::RemoveNuJoinBelow() {
  if (HasSelectedBlock(*this)) ReplaceByWire(*this, subGrid->Cell(0, 0), "rep in -n> = -");
}

// The fork doubles a wires to 2a and the omega ends the upper a, so a wires leave as before. The
// size comes from the top cell alone, so the bundle must be one wire cell.
void TGrid::AddForkOmegaAbove() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t a = LeftArity(subGrid->Cell(0, 0));
  TGrid replacement("rep in - = <w-");
  AddColumn(replacement, {MakeFork(a)});
  AddColumn(replacement, {MakeOmega(a), MakeWire(a)});
  ReplaceSelection(replacement);
}

// As AddForkOmegaAbove, but the lower copy ends and the upper one goes on.
void TGrid::AddForkOmegaBelow() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t a = LeftArity(subGrid->Cell(0, 0));
  TGrid replacement("rep in - = <-w");
  AddColumn(replacement, {MakeFork(a)});
  AddColumn(replacement, {MakeWire(a), MakeOmega(a)});
  ReplaceSelection(replacement);
}

// The nu has no wires on its left, so the block still takes in a wires while the join receives the
// 2a it needs.
void TGrid::AddNuJoinAbove() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t a = LeftArity(subGrid->Cell(0, 0));
  TGrid replacement("rep in - = v->");
  AddColumn(replacement, {MakeNu(a), MakeWire(a)});
  AddColumn(replacement, {MakeJoin(a)});
  ReplaceSelection(replacement);
}

// As AddNuJoinAbove, with the nu feeding the join's lower half.
void TGrid::AddNuJoinBelow() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t a = LeftArity(subGrid->Cell(0, 0));
  TGrid replacement("rep in - = -v>");
  AddColumn(replacement, {MakeWire(a), MakeNu(a)});
  AddColumn(replacement, {MakeJoin(a)});
  ReplaceSelection(replacement);
}

// Nothing enters a nu or leaves an omega, so two empty columns can take their place without
// changing the wires at either edge.
void TGrid::RemoveNuOmega() {
  if (!HasSelectedBlock(*this)) return;
  TGrid replacement("rep in nw = ");
  AddColumn(replacement);
  AddColumn(replacement);
  ReplaceSelection(replacement);
}
