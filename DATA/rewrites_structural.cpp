// Rewrites that move blocks of a term past identity columns and crosses.
#include <vector>

#include "grid.h"
#include "rewrite_helpers.h"
#include "rule_rewrites.h"

RewriteMethod StructuralRewriteOf(std::int32_t rule) {
  switch (rule) {
    case 3: return &TGrid::InsertIdentityBefore;
    case 4: return &TGrid::InsertIdentityAfter;
    case 5: return &TGrid::DeleteSelectedColumns;
    case 6: return &TGrid::MoveIdentityToFront;
    case 7: return &TGrid::MoveIdentityToBack;
    case 8: return &TGrid::MoveCrossRight;
    case 9: return &TGrid::MoveCrossLeft;
    case 20:
    case 21: return &TGrid::RotateTopBlockDown;
    case 22: return &TGrid::RotateBottomBlockUp;
    case 23: return &TGrid::RemoveOuterCrosses;
    default: return nullptr;
  }
}

// T.id = id.T: the trailing identity columns go, fresh ones built from the
// left side of T come in front.
void TGrid::MoveIdentityToFront() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const std::int32_t n = block.ColumnCount();
  std::int32_t d = n - 1;
  while (d > 1 && IsIdentityColumn(block, d - 1)) --d;
  TGrid replacement("rep in T.- = -.T");
  for (std::int32_t i = d; i < n; ++i) PushLeftIdentity(AddColumn(replacement), block, 0);
  for (std::int32_t c = 0; c < d; ++c) PushCells(AddColumn(replacement), block, c, 0, CellCount(block, c));
  ReplaceSelection(replacement);
}

// id.T = T.id: the leading identity columns go, fresh ones built from the
// right side of T come behind.
void TGrid::MoveIdentityToBack() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const std::int32_t n = block.ColumnCount();
  std::int32_t f = 0;
  while (f < n - 1) {
    ++f;
    if (!IsIdentityColumn(block, f)) break;
  }
  TGrid replacement("rep in -.T = T.-");
  for (std::int32_t c = f; c < n; ++c) PushCells(AddColumn(replacement), block, c, 0, CellCount(block, c));
  for (std::int32_t i = 0; i < f; ++i) PushRightIdentity(AddColumn(replacement), block, n - 1);
  ReplaceSelection(replacement);
}

// x.ST = TS.x: every column behind the cross has its lower block T moved
// above S; one cross at the end puts the wires back in order.
void TGrid::MoveCrossRight() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const std::int32_t n = block.ColumnCount();
  std::int32_t p = static_cast<std::int32_t>(CellCount2(block.Cell(0, 0)));
  TGrid replacement("rep in X.ST = TS.X");
  for (std::int32_t c = 1; c < n; ++c) {
    const std::int32_t k = block.CellAtLeftWire(c, p).index;
    p = block.RightWireOffset(c, k);
    PushRotated(AddColumn(replacement), block, c, k);
  }
  const std::int32_t e = TotalRightArity(block, n - 1);
  AddColumn(replacement, {MakeCross(e - p, p)});
  ReplaceSelection(replacement);
}

// ST.x = x.TS, traced leftwards from the trailing cross.
void TGrid::MoveCrossLeft() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const std::int32_t n = block.ColumnCount();
  std::int32_t p = static_cast<std::int32_t>(CellCount1(block.Cell(n - 1, 0)));
  std::vector<TVec> swapped(static_cast<std::size_t>(n > 1 ? n - 1 : 0));
  for (std::int32_t g = n - 2; g >= 0; --g) {
    const std::int32_t k = block.CellAtRightWire(g, p).index;
    p = block.LeftWireOffset(g, k);
    PushRotated(swapped[static_cast<std::size_t>(g)], block, g, k);
  }
  const std::int32_t d = TotalLeftArity(block, 0);
  TGrid replacement("rep in ST.X = X.TS");
  AddColumn(replacement, {MakeCross(p, d - p)});
  for (TVec& column : swapped) replacement.AppendColumn() = std::move(column);
  ReplaceSelection(replacement);
}

// x.ST.x = TS: the crosses become plain columns, the blocks swap.
void TGrid::RemoveOuterCrosses() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const std::int32_t n = block.ColumnCount();
  std::int32_t p = static_cast<std::int32_t>(CellCount2(block.Cell(0, 0)));
  TGrid replacement("rep in X.ST.X = TS");
  PushWires(AddColumn(replacement), TotalLeftArity(block, 0));
  for (std::int32_t i = 1; i < n - 1; ++i) {
    const std::int32_t k = block.CellAtLeftWire(i, p).index;
    p = block.RightWireOffset(i, k);
    PushRotated(AddColumn(replacement), block, i, k);
  }
  PushWires(AddColumn(replacement), TotalRightArity(block, n - 2));
  ReplaceSelection(replacement);
}

namespace {

// A cell boundary that runs through the whole block: below cell top of the
// first column and below cell bottom of the last.
struct Cut {
  std::int32_t top;
  std::int32_t bottom;
};

std::vector<Cut> CutsOf(const TGrid& block) {
  std::vector<Cut> cuts;
  for (std::int32_t i = 0; i < CellCount(block, 0); ++i) {
    std::int32_t k = i;
    bool through = true;
    for (std::int32_t c = 1; c < block.ColumnCount() && through; ++c) {
      const TGrid::WireCell below = block.CellAtLeftWire(c, block.RightWireOffset(c - 1, k + 1));
      through = below.aligned;
      k = below.index - 1;
    }
    if (through) cuts.push_back({i, k});
  }
  return cuts;
}

// ST = x.TS.x at a cut: one plain column is added on either side, the
// first cross moves the upper part's wires below the lower part's, every
// column then has its lower part above its upper part, and the last cross
// moves the wires back.
void RotateAtCut(TGrid& grid, Cut cut, const char* label) {
  // Read before the insertions, which replace the sub-grid.
  const std::int32_t n = grid.subGrid->ColumnCount();
  const std::int32_t upper = grid.subGrid->LeftWireOffset(0, cut.top + 1);
  const std::int32_t lower = TotalLeftArity(*grid.subGrid, 0) - upper;
  const std::int32_t upperR = grid.subGrid->RightWireOffset(n - 1, cut.bottom + 1);
  const std::int32_t lowerR = TotalRightArity(*grid.subGrid, n - 1) - upperR;
  grid.InsertIdentityAfter();
  grid.InsertIdentityBefore();
  if (!HasSelectedBlock(grid)) return;
  const TGrid& block = *grid.subGrid;
  TGrid replacement(label);
  AddColumn(replacement, {MakeCross(upper, lower)});
  std::int32_t s = cut.top + 1;
  for (std::int32_t j = 1; j <= n; ++j) {
    PushRotated(AddColumn(replacement), block, j, s);
    s = block.CellAtLeftWire(j + 1, block.RightWireOffset(j, s)).index;
  }
  AddColumn(replacement, {MakeCross(lowerR, upperR)});
  grid.ReplaceSelection(replacement);
}

}  // namespace

void TGrid::RotateTopBlockDown() {
  if (!HasSelectedBlock(*this)) return;
  const std::vector<Cut> cuts = CutsOf(*subGrid);
  if (!cuts.empty()) RotateAtCut(*this, cuts.front(), "rep in STU = x.TUS.x");
}

void TGrid::RotateBottomBlockUp() {
  if (!HasSelectedBlock(*this)) return;
  const std::vector<Cut> cuts = CutsOf(*subGrid);
  if (cuts.size() >= 2) RotateAtCut(*this, cuts[cuts.size() - 2], "rep in STU = x.UST.x");
}
