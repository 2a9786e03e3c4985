// Structural rules: identity columns added, deleted and moved past a block,
// crosses moved past a block, and blocks rotated at a cut.
#include "rules/structural.h"

#include <memory>
#include <optional>
#include <vector>

#include "rules/rewrite_helpers.h"
#include "rules/rewrite_site.h"
#include "rules/selected_block.h"

namespace {

bool IsIdentityCell(CellWord w) { return CellKind(w) == ckWire || CellKind(w) == ckBlank; }

bool IsIdentityColumn(TColumnView column) {
  for (const CellWord cell : column.Cells())
    if (!IsIdentityCell(cell)) return false;
  return true;
}

bool SelectedIdentityColumn(const TSelectedBlock& b, std::int32_t column) {
  return b.cells.HasColumn(column) && IsIdentityColumn(b.cells.Column(column));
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

std::vector<TCut> CutsOf(const TBlockView& block) {
  std::vector<TCut> cuts;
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

// The rotation at a cut crosses the wires above the cut with those below
// it, on the left side of the block and again on its right side.
bool RotationWritable(const TSelectedBlock& b, TCut cut) {
  const std::int32_t upper = b.cells.LeftWireOffset(0, cut.top + 1);
  const std::int32_t upperR = b.cells.RightWireOffset(b.Last(), cut.bottom + 1);
  return TSelectedBlock::Writable(upper) && TSelectedBlock::Writable(b.LeftTotal(0) - upper) &&
         TSelectedBlock::Writable(upperR) && TSelectedBlock::Writable(b.RightTotal(b.Last()) - upperR);
}

// The cuts of a block the rotations are tested on; none for a block they
// never apply to.
std::vector<TCut> RotationCuts(const TSelectedBlock& b) {
  if (b.Columns() < 1 || b.CellCount(0) < 2) return {};
  return CutsOf(b.cells);
}

// ST = x.TS.x at a cut: one plain column is added on either side, the
// first cross moves the upper part's wires below the lower part's, every
// column then has its lower part above its upper part, and the last cross
// moves the wires back.
void RotateAtCut(TRewriteSite& site, TCut cut, const char* label) {
  // Read before the insertions, which replace the block.
  const TBlockView& selected = site.Block();
  const std::int32_t n = selected.ColumnCount();
  const std::int32_t upper = selected.LeftWireOffset(0, cut.top + 1);
  const std::int32_t lower = TotalLeftArity(selected, 0) - upper;
  const std::int32_t upperR = selected.RightWireOffset(n - 1, cut.bottom + 1);
  const std::int32_t lowerR = TotalRightArity(selected, n - 1) - upperR;
  site.InsertIdentityAfter();
  site.InsertIdentityBefore();
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  TReplacement replacement(label);
  AddColumn(replacement, {MakeCross(upper, lower)});
  std::int32_t s = cut.top + 1;
  for (std::int32_t j = 1; j <= n; ++j) {
    PushRotated(AddColumn(replacement), block, j, s);
    s = block.CellAtLeftWire(j + 1, block.RightWireOffset(j, s)).index;
  }
  AddColumn(replacement, {MakeCross(lowerR, upperR)});
  site.Splice(replacement);
}

// 3. A1.  col = id.col
// 4. A1.  col = col.id
// Behind the term's last column, a column of no wires would be an empty
// column at the end of the term, which its text does not keep.
bool OffersIdentityBefore(const TSelectedBlock&) { return true; }

bool OffersIdentityAfter(const TSelectedBlock& b) {
  const std::int32_t last = b.selection.LastColumn();
  if (last != b.grid.ColumnCount() - 1) return true;
  for (const CellWord cell : b.grid.Column(last).Cells())
    if (RightArity(cell) > 0) return true;
  return false;
}

void InsertIdentityBefore(TRewriteSite& site) { site.InsertIdentityBefore(); }

void InsertIdentityAfter(TRewriteSite& site) { site.InsertIdentityAfter(); }

// 5. A1.  col.id.col = col.col
// The columns go whole, so every cell of them, selected or not, must be a
// wire or a marker. One column at least must stay: a term without columns
// has lost its wires.
bool OffersColumnDeletion(const TSelectedBlock& b) {
  if (b.Columns() < 1 || b.Columns() >= b.grid.ColumnCount()) return false;
  for (std::int32_t c = b.selection.firstColumn; c <= b.selection.LastColumn(); ++c)
    if (!IsIdentityColumn(b.grid.Column(c))) return false;
  return true;
}

void DeleteSelectedColumns(TRewriteSite& site) { site.DeleteSelectedColumns(); }

// 6. A1.  T.id = id.T
// The trailing identity columns go, fresh ones built from the left side of
// T come in front.
bool OffersIdentityToFront(const TSelectedBlock& b) { return b.Columns() >= 2 && SelectedIdentityColumn(b, b.Last()); }

void MoveIdentityToFront(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t n = block.ColumnCount();
  std::int32_t d = n - 1;
  while (d > 1 && IsIdentityColumn(block, d - 1)) --d;
  TReplacement replacement("rep in T.- = -.T");
  for (std::int32_t i = d; i < n; ++i) PushLeftIdentity(AddColumn(replacement), block, 0);
  for (std::int32_t c = 0; c < d; ++c) PushCells(AddColumn(replacement), block, c, 0, CellCount(block, c));
  site.Splice(replacement);
}

// 7. A1.  id.T = T.id
// The leading identity columns go, fresh ones built from the right side of
// T come behind.
bool OffersIdentityToBack(const TSelectedBlock& b) { return b.Columns() >= 2 && SelectedIdentityColumn(b, 0); }

void MoveIdentityToBack(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t n = block.ColumnCount();
  std::int32_t f = 0;
  while (f < n - 1) {
    ++f;
    if (!IsIdentityColumn(block, f)) break;
  }
  TReplacement replacement("rep in -.T = T.-");
  for (std::int32_t c = f; c < n; ++c) PushCells(AddColumn(replacement), block, c, 0, CellCount(block, c));
  for (std::int32_t i = 0; i < f; ++i) PushRightIdentity(AddColumn(replacement), block, n - 1);
  site.Splice(replacement);
}

// 8. B3.  x.ST = TS.x
// The wires below the cross's upper bundle must run along cell boundaries
// to the right end; the moved cross there is as wide as the two bundles
// the trace ends between. Every column behind the cross has its lower
// block T moved above S; one cross at the end puts the wires back in order.
bool OffersCrossRight(const TSelectedBlock& b) {
  if (b.Columns() < 2 || b.CellCount(0) != 1 || !b.Is(0, 0, ckCross)) return false;
  std::int32_t p = b.Count2(0, 0);
  return TraceRightwards(b, b.Last(), p) && TSelectedBlock::Writable(b.RightTotal(b.Last()) - p) &&
         TSelectedBlock::Writable(p);
}

void MoveCrossRight(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t n = block.ColumnCount();
  std::int32_t p = static_cast<std::int32_t>(CellCount2(block.Cell(0, 0)));
  TReplacement replacement("rep in X.ST = TS.X");
  for (std::int32_t c = 1; c < n; ++c) {
    const std::int32_t k = block.CellAtLeftWire(c, p).index;
    p = block.RightWireOffset(c, k);
    PushRotated(AddColumn(replacement), block, c, k);
  }
  const std::int32_t e = TotalRightArity(block, n - 1);
  AddColumn(replacement, {MakeCross(e - p, p)});
  site.Splice(replacement);
}

// 9. B3.  ST.x = x.TS
// The mirror image, traced leftwards from the last column's cross.
bool OffersCrossLeft(const TSelectedBlock& b) {
  if (b.Columns() < 2 || b.CellCount(b.Last()) != 1 || !b.Is(b.Last(), 0, ckCross)) return false;
  std::int32_t p = b.Count1(b.Last(), 0);
  for (std::int32_t c = b.Last() - 1; c >= 0; --c) {
    const TGrid::WireCell at = b.cells.CellAtRightWire(c, p);
    if (!at.aligned) return false;
    p = b.cells.LeftWireOffset(c, at.index);
  }
  return TSelectedBlock::Writable(p) && TSelectedBlock::Writable(b.LeftTotal(0) - p);
}

void MoveCrossLeft(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t n = block.ColumnCount();
  std::int32_t p = static_cast<std::int32_t>(CellCount1(block.Cell(n - 1, 0)));
  std::vector<TCellColumn> swapped(static_cast<std::size_t>(n > 1 ? n - 1 : 0));
  for (std::int32_t g = n - 2; g >= 0; --g) {
    const std::int32_t k = block.CellAtRightWire(g, p).index;
    p = block.LeftWireOffset(g, k);
    PushRotated(swapped[static_cast<std::size_t>(g)], block, g, k);
  }
  const std::int32_t d = TotalLeftArity(block, 0);
  TReplacement replacement("rep in ST.X = X.TS");
  AddColumn(replacement, {MakeCross(p, d - p)});
  for (TCellColumn& column : swapped) AddColumn(replacement) = std::move(column);
  site.Splice(replacement);
}

// 20. T12.  ST = x.TS.x
// Exactly two cuts split the block into an upper and a lower part.
bool OffersTwoBlockRotation(const TSelectedBlock& b) {
  const std::vector<TCut> cuts = RotationCuts(b);
  return cuts.size() == 2 && RotationWritable(b, cuts.front());
}

// 21. T12.  STU = x.TUS.x
// With more cuts, the part above the first moves down.
bool OffersTopBlockDown(const TSelectedBlock& b) {
  const std::vector<TCut> cuts = RotationCuts(b);
  return cuts.size() > 2 && RotationWritable(b, cuts.front());
}

void RotateTopBlockDown(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::vector<TCut> cuts = CutsOf(site.Block());
  if (!cuts.empty()) RotateAtCut(site, cuts.front(), "rep in STU = x.TUS.x");
}

// 22. T12.  STU = x.UST.x
// The part below the last cut but one moves up.
bool OffersBottomBlockUp(const TSelectedBlock& b) {
  const std::vector<TCut> cuts = RotationCuts(b);
  return cuts.size() > 2 && RotationWritable(b, cuts[cuts.size() - 2]);
}

void RotateBottomBlockUp(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::vector<TCut> cuts = CutsOf(site.Block());
  if (cuts.size() >= 2) RotateAtCut(site, cuts[cuts.size() - 2], "rep in STU = x.UST.x");
}

// 23. T12.  x.ST.x = TS
// Two crosses around a block whose parts meet the second cross where the
// first one left them. The crosses become plain columns, the blocks swap.
bool OffersOuterCrossRemoval(const TSelectedBlock& b) {
  if (b.Columns() < 3 || b.CellCount(0) != 1 || b.CellCount(b.Last()) != 1) return false;
  if (!b.Is(0, 0, ckCross) || !b.Is(b.Last(), 0, ckCross)) return false;
  std::int32_t p = b.Count2(0, 0);
  return TraceRightwards(b, b.Last() - 1, p) && b.Count1(b.Last(), 0) == p;
}

void RemoveOuterCrosses(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const TBlockView& block = site.Block();
  const std::int32_t n = block.ColumnCount();
  std::int32_t p = static_cast<std::int32_t>(CellCount2(block.Cell(0, 0)));
  TReplacement replacement("rep in X.ST.X = TS");
  PushWires(AddColumn(replacement), TotalLeftArity(block, 0));
  for (std::int32_t i = 1; i < n - 1; ++i) {
    const std::int32_t k = block.CellAtLeftWire(i, p).index;
    p = block.RightWireOffset(i, k);
    PushRotated(AddColumn(replacement), block, i, k);
  }
  PushWires(AddColumn(replacement), TotalRightArity(block, n - 2));
  site.Splice(replacement);
}

// Going back over the steps, for the search.

// 3 and 4 on y: y without one of its columns, for both rules at once.
void ReverseInsertedColumns(const TGrid& y, TCandidates& out) {
  if (y.ColumnCount() < 2) return;
  for (std::int32_t c = 0; c < y.ColumnCount(); ++c) {
    TGrid x(y);
    x.DeleteColumn(c);
    // Rules 3 and 4 build the column from the whole column beside it, so
    // any one cell of that column stands for every region starting there.
    if (c < x.ColumnCount()) out.push_back({x, {kInsertIdentityBeforeRule, {c, c + 1, 0, 1}}});
    if (c > 0) out.push_back({x, {kInsertIdentityAfterRule, {c - 1, c, 0, 1}}});
  }
}

// Only rule 5 takes out the column that rule 3 or 4 put in.
std::optional<TRuleStep> DeletionOfInsertedColumn(const TGrid& y, const TRuleStep& made, const TGrid& z) {
  const std::optional<TSelection> selection = y.TraceSelection(made.region);
  if (!selection) return std::nullopt;
  const std::int32_t column =
      made.rule == kInsertIdentityBeforeRule ? selection->firstColumn : selection->LastColumn() + 1;
  if (z.ColumnCount() < 2 || CellCount(z, column) == 0 || !IsIdentityColumn(z, column)) return std::nullopt;
  return TRuleStep{kDeleteIdentityColumnsRule, {column, column + 1, 0, 1}};
}

// 6 and 7 on the cells a region selects.
bool SameCells(TColumnView column, const TCellColumn& cells) {
  if (column.Count() != cells.Count()) return false;
  const std::span<const CellWord> values = cells.Values();
  for (std::int32_t i = 0; i < cells.Count(); ++i)
    if (CellToText(column.Get(i)) != CellToText(values[static_cast<std::size_t>(i)])) return false;
  return true;
}

// The column of single wires and markers that passes the same lines as the
// identity column `lines`, as the rules build plain columns. The moved
// columns may have held wider wire cells, but every way of bundling them is
// a predecessor of its own, too many to grow: those are left to the
// start's end.
std::vector<CellWord> SingleWires(const TCellColumn& lines) {
  std::vector<CellWord> column;
  for (const CellWord cell : lines.Values()) {
    if (CellKind(cell) == ckBlank && LeftArity(cell) == 1) column.push_back(cell);
    else column.insert(column.end(), static_cast<std::size_t>(LeftArity(cell)), MakeWire(1));
  }
  return column;
}

std::vector<CellWord> CellsOf(TColumnView column) { return {column.Cells().begin(), column.Cells().end()}; }

// The block of y that the selection covers, given one new column per
// selected column, with the regions from both ends that select it.
void Propose(const TGrid& y, const TSelection& selection, const std::vector<std::vector<CellWord>>& block,
             TRuleNumber rule, TCandidates& out) {
  TGrid x(y);
  const std::int32_t n = selection.Count();
  for (std::int32_t j = 0; j < n; ++j) {
    const CellSpan span = selection.Get(j);
    x.ReplaceCells(selection.firstColumn + j, SpanFirst(span), SpanEnd(span), block[static_cast<std::size_t>(j)]);
  }
  const std::int32_t a = selection.firstColumn;
  const std::int32_t first = SpanFirst(selection.Get(0)), last = SpanFirst(selection.Get(n - 1));
  out.push_back({x, {rule, {a, a + n, first, first + static_cast<std::int32_t>(block.front().size())}}});
  out.push_back({x, {rule, {a + n, a, last, last + static_cast<std::int32_t>(block.back().size())}}});
}

// Rule 6 (toFront) or 7 made y's block: `moved` fresh identity columns in
// front of T or behind it.
void PutBack(const TGrid& y, const TSelection& selection, const TGrid& block, bool toFront, std::int32_t moved,
             TCandidates& out) {
  const std::int32_t n = block.ColumnCount();
  const std::int32_t t0 = toFront ? moved : 0, tEnd = toFront ? n : n - moved;
  TCellColumn fresh;
  if (toFront) PushLeftIdentity(fresh, block.Column(t0));
  else PushRightIdentity(fresh, block.Column(tEnd - 1));
  for (std::int32_t j = toFront ? 0 : tEnd; j < (toFront ? t0 : n); ++j)
    if (!SameCells(block.Column(j), fresh)) return;
  // The columns that were moved stood on T's other side.
  TCellColumn lines;
  if (toFront) PushRightIdentity(lines, block.Column(tEnd - 1));
  else PushLeftIdentity(lines, block.Column(t0));
  const std::vector<CellWord> wires = SingleWires(lines);
  std::vector<std::vector<CellWord>> columns;
  if (!toFront) columns.assign(static_cast<std::size_t>(moved), wires);
  for (std::int32_t j = t0; j < tEnd; ++j) columns.push_back(CellsOf(block.Column(j)));
  if (toFront) columns.insert(columns.end(), static_cast<std::size_t>(moved), wires);
  Propose(y, selection, columns, toFront ? kMoveIdentityToFrontRule : kMoveIdentityToBackRule, out);
}

// The identity columns that were moved put back, of single wires.
void ReverseMovedIdentity(const TGrid& y, const TRegion& region, bool toFront, TCandidates& out) {
  const std::optional<TSelection> selection = y.TraceSelection(region);
  if (!selection || selection->Count() < 2) return;
  const std::unique_ptr<TGrid> block = y.ExtractSelection(&*selection);
  for (std::int32_t moved = 1; moved < block->ColumnCount(); ++moved)
    PutBack(y, *selection, *block, toFront, moved, out);
}

void ReverseMovedToFront(const TGrid& y, const TRegion& region, TCandidates& out) {
  ReverseMovedIdentity(y, region, true, out);
}

void ReverseMovedToBack(const TGrid& y, const TRegion& region, TCandidates& out) {
  ReverseMovedIdentity(y, region, false, out);
}

// 20, 21 and 22 on the cells a region selects: the block between two
// crosses, or between the wires they are when one part has no wires on its
// left, rotated back at a cut, without the columns the crosses stood in.
// The three rules rotate alike and differ only in which cut they take, so
// one generator proposes for all of them, cut by cut.
// The cells of each column of the block that lie below the cut through the
// lower edge of cell `cell` of its first column; none when the edge does not
// run through the whole block as a cell boundary.
std::optional<std::vector<std::int32_t>> CutBelow(const TGrid& block, std::int32_t first, std::int32_t last,
                                                  std::int32_t cell) {
  std::vector<std::int32_t> below{cell + 1};
  std::int32_t k = cell;
  for (std::int32_t c = first + 1; c <= last; ++c) {
    const TGrid::WireCell at = block.CellAtLeftWire(c, block.RightWireOffset(c - 1, k + 1));
    if (!at.aligned) return std::nullopt;
    below.push_back(at.index);
    k = at.index - 1;
  }
  return below;
}

bool OneCrossOrWire(TColumnView column) {
  return column.Count() == 1 && (CellKind(column.Get(0)) == ckCross || CellKind(column.Get(0)) == ckWire);
}

void ReverseRotations(const TGrid& y, const TRegion& region, TCandidates& out) {
  const std::optional<TSelection> selection = y.TraceSelection(region);
  if (!selection || selection->Count() < 3) return;
  const std::unique_ptr<TGrid> block = y.ExtractSelection(&*selection);
  const std::int32_t n = block->ColumnCount();
  if (!OneCrossOrWire(block->Column(0)) || !OneCrossOrWire(block->Column(n - 1))) return;
  // The rotation put the lower part above the upper one, between two
  // crosses (or wires, when one part has no wires on its left) that stood
  // in the columns it added; rotating back at a cut undoes it.
  const std::int32_t a = selection->firstColumn;
  for (std::int32_t cell = 0; cell + 1 < block->Column(1).Count(); ++cell) {
    const std::optional<std::vector<std::int32_t>> below = CutBelow(*block, 1, n - 2, cell);
    if (!below) continue;
    TGrid x(y);
    for (std::int32_t j = 1; j <= n - 2; ++j) {
      TCellColumn rotated;
      PushRotated(rotated, *block, j, (*below)[static_cast<std::size_t>(j - 1)]);
      const CellSpan span = selection->Get(j);
      x.ReplaceCells(a + j, SpanFirst(span), SpanEnd(span), rotated.Values());
    }
    x.DeleteColumn(a + n - 1);
    x.DeleteColumn(a);
    const CellSpan first = selection->Get(1), last = selection->Get(n - 2);
    for (const TRuleNumber rule : {kRotateTwoBlocksRule, kRotateTopBlockDownRule, kRotateBottomBlockUpRule}) {
      out.push_back({x, {rule, {a, a + n - 2, SpanFirst(first), SpanEnd(first)}}});
      out.push_back({x, {rule, {a + n - 2, a, SpanFirst(last), SpanEnd(last)}}});
    }
  }
}

constexpr TRuleSpec kRules[] = {
    {kInsertIdentityBeforeRule, "A1.  col = id.col", kSourceNotKey, {kColumnsGroup, 1},
     OffersIdentityBefore, kAnyEdges, InsertIdentityBefore,
     {.addsColumns = 1, .undoing = DeletionOfInsertedColumn, .onTerm = ReverseInsertedColumns}},
    {kInsertIdentityAfterRule, "A1.  col = col.id", kSourceNotKey, {kColumnsGroup, 2},
     OffersIdentityAfter, kAnyEdges, InsertIdentityAfter,
     {.addsColumns = 1, .undoing = DeletionOfInsertedColumn}},
    {kDeleteIdentityColumnsRule, "A1.  col.id.col = col.col", kSourceNotKey, {kColumnsGroup, 3},
     OffersColumnDeletion, kAnyEdges, DeleteSelectedColumns},
    {kMoveIdentityToFrontRule, "A1.  T.id = id.T", kSourceStaysKey, {kBlocksAndCrossesGroup, 1},
     OffersIdentityToFront, kAnyEdges, MoveIdentityToFront,
     {.onRegion = ReverseMovedToFront}},
    {kMoveIdentityToBackRule, "A1.  id.T = T.id", kSourceStaysKey, {kBlocksAndCrossesGroup, 2},
     OffersIdentityToBack, kAnyEdges, MoveIdentityToBack,
     {.onRegion = ReverseMovedToBack}},
    {kMoveCrossRightRule, "B3.  x.ST = TS.x", kSourceStaysKey, {kBlocksAndCrossesGroup, 3},
     OffersCrossRight, kPlainEdges, MoveCrossRight},
    {kMoveCrossLeftRule, "B3.  ST.x = x.TS", kSourceStaysKey, {kBlocksAndCrossesGroup, 4},
     OffersCrossLeft, kPlainEdges, MoveCrossLeft},
    {kRotateTwoBlocksRule, "T12.  ST = x.TS.x", kSourceStaysKey, {kBlocksAndCrossesGroup, 15},
     OffersTwoBlockRotation, kPlainEdges, RotateTopBlockDown,
     {.onRegion = ReverseRotations}},
    {kRotateTopBlockDownRule, "T12.  STU = x.TUS.x", kSourceStaysKey, {kBlocksAndCrossesGroup, 16},
     OffersTopBlockDown, kPlainEdges, RotateTopBlockDown},
    {kRotateBottomBlockUpRule, "T12.  STU = x.UST.x", kSourceStaysKey, {kBlocksAndCrossesGroup, 17},
     OffersBottomBlockUp, kPlainEdges, RotateBottomBlockUp},
    {kRemoveOuterCrossesRule, "T12.  x.ST.x = TS", kSourceStaysKey, {kBlocksAndCrossesGroup, 18},
     OffersOuterCrossRemoval, kPlainEdges, RemoveOuterCrosses},
};

}  // namespace

std::span<const TRuleSpec> StructuralRules() { return kRules; }
