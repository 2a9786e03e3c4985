// Rewrites that exchange the nesting of two bang boxes: !!T = !!xTx. The
// outer box of size F directly holds the inner box of size G at its top.
#include "grid.h"
#include "rewrite_helpers.h"

namespace {

CellWord MakeBang(std::int32_t r) { return MakeCell(ckBang, static_cast<std::uint32_t>(r)); }
CellWord MakeBlank(std::int32_t r) { return MakeCell(ckBlank, static_cast<std::uint32_t>(r)); }
CellWord MakeClose(std::int32_t r) { return MakeCell(ckClose, static_cast<std::uint32_t>(r)); }

std::int32_t SizeOf(CellWord bangOrClose) { return static_cast<std::int32_t>(CellCount1(bangOrClose)); }

// Total left arity of the cells of a column from index 1 on: the wires
// beside a box's bang or close.
std::int32_t WiresBelowTop(const TGrid& grid, std::int32_t column) {
  return TotalLeftArity(grid, column) - grid.LeftWireOffset(column, 1);
}

// The two nested boxes of a selected block: its column count, the sizes of
// the outer box (F) and the inner one (G), and the wires below the top of
// its first and last columns.
struct NestedBoxes {
  std::int32_t n, f, g, before, after;
};

NestedBoxes ReadNestedBoxes(const TGrid& block) {
  const std::int32_t n = block.ColumnCount();
  return {n, SizeOf(block.Cell(0, 0)), SizeOf(block.Cell(1, 1)), WiresBelowTop(block, 0),
          WiresBelowTop(block, n - 1)};
}

}  // namespace

// !!T = !!xTx. The box of size G comes outside, the box of size F inside
// it; two crosses exchange the two bundles of box wires at its start and
// back at its end. The plain columns that take G's bang and close are
// inserted before the one splice, so that a region dragged leftwards, which
// a splice in between would drop, works alike.
void TGrid::CrossNestedBangs() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const auto [n, f, g, before, after] = ReadNestedBoxes(block);

  TGrid replacement("rep in !! = !!x");
  PushWires(AddColumn(replacement, {MakeBang(g)}), before);
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeBang(f)}), g + before);
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeBlank(f), MakeCross(f, g)}), before);
  for (std::int32_t m = 2; m <= n - 3; ++m)
    PushCells(AddColumn(replacement, {MakeBlank(g), MakeBlank(f)}), block, m, 2, CellCount(block, m));
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeBlank(f), MakeCross(g, f)}), after);
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeClose(f)}), g + after);
  PushWires(AddColumn(replacement, {MakeClose(g)}), after);
  InsertIdentityAfter();
  InsertIdentityBefore();
  ReplaceSelection(replacement);
}

// !!xTx = !!T, on the shape rule 47 makes: the crosses go, the box of
// size G becomes the outer one, and the columns of the old outer bang and
// close become plain wires.
void TGrid::UncrossNestedBangs() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const auto [n, f, g, before, after] = ReadNestedBoxes(block);

  TGrid replacement("rep in !!x = !!");
  PushWires(AddColumn(replacement), before);
  PushWires(AddColumn(replacement, {MakeBang(g)}), before);
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeBang(f)}), g + before);
  for (std::int32_t m = 3; m <= n - 4; ++m)
    PushCells(AddColumn(replacement, {MakeBlank(g), MakeBlank(f)}), block, m, 2, CellCount(block, m));
  PushWires(AddColumn(replacement, {MakeBlank(g), MakeClose(f)}), g + after);
  PushWires(AddColumn(replacement, {MakeClose(g)}), after);
  PushWires(AddColumn(replacement), after);
  ReplaceSelection(replacement);
}
