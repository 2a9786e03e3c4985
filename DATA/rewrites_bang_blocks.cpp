// Rewrites that move the block S above a bang box into the box and back:
// S!T = !x.ST.x. Inside the box, two crosses carry S's wires past the
// box's own wires on the way in and on the way out.
#include "grid.h"
#include "rewrite_helpers.h"

namespace {

CellWord MakeBang(std::int32_t r) { return MakeCell(ckBang, static_cast<std::uint32_t>(r)); }
CellWord MakeBlank(std::int32_t r) { return MakeCell(ckBlank, static_cast<std::uint32_t>(r)); }
CellWord MakeClose(std::int32_t r) { return MakeCell(ckClose, static_cast<std::uint32_t>(r)); }

// Total left arity of the cells of a column from index first on.
std::int32_t LeftAritySince(const TGrid& grid, std::int32_t column, std::int32_t first) {
  return TotalLeftArity(grid, column) - grid.LeftWireOffset(column, first);
}

}  // namespace

// S!T = !x.ST.x. Column 0 holds S's wires above the bang, the last column
// S's wires above the close; in between, S lies above the box's marker.
void TGrid::ExtendBangOverBlock() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const std::int32_t n = block.ColumnCount();
  std::int32_t bangAt = 0;
  while (bangAt < CellCount(block, 0) && CellKind(block.Cell(0, bangAt)) != ckBang) ++bangAt;
  const std::int32_t size = static_cast<std::int32_t>(CellCount1(block.Cell(0, bangAt)));
  std::int32_t above = block.LeftWireOffset(0, bangAt);  // S's wires where the column ends
  std::int32_t below = LeftAritySince(block, 0, bangAt);  // the wires below the box's own

  TGrid replacement("rep in S!T = !xSTx");
  PushWires(AddColumn(replacement, {MakeBang(size)}), above + below);
  PushWires(AddColumn(replacement, {MakeBlank(size), MakeCross(size, above)}), below);
  for (std::int32_t l = 1; l <= n - 2; ++l) {
    const std::int32_t marker = block.CellAtLeftWire(l, above).index;
    above = block.RightWireOffset(l, marker);
    TVec& column = AddColumn(replacement, {MakeBlank(size)});
    PushCells(column, block, l, 0, marker);
    PushCells(column, block, l, marker + 1, CellCount(block, l));
    below = TotalRightArity(block, l) - above - size - 1;
  }
  PushWires(AddColumn(replacement, {MakeBlank(size), MakeCross(above, size)}), below);
  PushWires(AddColumn(replacement, {MakeClose(size)}), below + above);
  InsertIdentityAfter();
  InsertIdentityBefore();
  ReplaceSelection(replacement);
}

// !x.ST.x = S!T, on the shape rule 45 makes: the box's marker tops every
// column and S follows it, until the second cross takes S's wires out.
void TGrid::RetractBangFromBlock() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const std::int32_t n = block.ColumnCount();
  const std::int32_t size = static_cast<std::int32_t>(CellCount1(block.Cell(1, 0)));
  std::int32_t width = static_cast<std::int32_t>(CellCount2(block.Cell(1, 1)));  // S's wires
  std::int32_t below = LeftAritySince(block, 1, 2);

  TGrid replacement("rep in !xSTx = S!T");
  PushWires(AddColumn(replacement), width + below);
  TVec& opening = AddColumn(replacement);
  PushWires(opening, width);
  opening.Push(MakeBang(size));
  PushWires(opening, below);
  for (std::int32_t l = 2; l <= n - 3; ++l) {
    const std::int32_t contents = block.CellAtLeftWire(l, width + 1).index;
    width = block.RightWireOffset(l, contents) - 1;
    TVec& column = AddColumn(replacement);
    PushCells(column, block, l, 1, contents);
    column.Push(MakeBlank(size));
    PushCells(column, block, l, contents, CellCount(block, l));
    below = TotalRightArity(block, l) - width - size - 1;
  }
  TVec& closing = AddColumn(replacement);
  PushWires(closing, width);
  closing.Push(MakeClose(size));
  PushWires(closing, below);
  PushWires(AddColumn(replacement), below + width);
  ReplaceSelection(replacement);
}
