// Rewrites that make, resize and remove bang boxes around plain wires.
// A box of size r is a bang (r + 1 wire ends on its right: the marker line
// and r wires), a marker cell in every column it spans, and a close.
#include "grid.h"
#include "rewrite_helpers.h"
#include "rule_rewrites.h"

namespace {

CellWord MakeBang(std::int32_t r) { return MakeCell(ckBang, static_cast<std::uint32_t>(r)); }
CellWord MakeBlank(std::int32_t r) { return MakeCell(ckBlank, static_cast<std::uint32_t>(r)); }
CellWord MakeClose(std::int32_t r) { return MakeCell(ckClose, static_cast<std::uint32_t>(r)); }

std::int32_t SizeOf(CellWord bang) { return static_cast<std::int32_t>(CellCount1(bang)); }

// [bang(size)], [blank(size), wires(size)] for every column between, and
// [close(size)]; size 0 leaves every column empty, and so no box at all.
void SpliceBoxOfPlainWires(TGrid& grid, std::int32_t columns, std::int32_t size,
                           const char* label) {
  TGrid replacement(label);
  for (std::int32_t c = 0; c < columns; ++c) {
    TVec& column = AddColumn(replacement);
    if (size == 0) continue;
    if (c == 0) {
      column.Push(MakeBang(size));
    } else if (c == columns - 1) {
      column.Push(MakeClose(size));
    } else {
      column.Push(MakeBlank(size));
      PushWires(column, size);
    }
  }
  grid.ReplaceSelection(replacement);
}

void SplicePlainColumns(TGrid& grid, std::int32_t columns, std::int32_t wires, const char* label) {
  TGrid replacement(label);
  for (std::int32_t c = 0; c < columns; ++c) PushWires(AddColumn(replacement), wires);
  grid.ReplaceSelection(replacement);
}

}  // namespace

RewriteMethod BangRewriteOf(std::int32_t rule) {
  switch (rule) {
    case 40: return &TGrid::EncloseInBang;
    case 41: return &TGrid::WidenBang;
    case 42: return &TGrid::NarrowBang;
    case 43: return &TGrid::RemoveBangCross;
    case 44: return &TGrid::IntroduceBangCross;
    case 45: return &TGrid::ExtendBangOverBlock;
    case 46: return &TGrid::RetractBangFromBlock;
    case 47: return &TGrid::CrossNestedBangs;
    case 48: return &TGrid::UncrossNestedBangs;
    case 51: return &TGrid::RemoveBangJoinFork;
    case 52: return &TGrid::IntroduceBangJoinFork;
    default: return nullptr;
  }
}

// T = !-T: the block gets a new box of one wire, running above it.
void TGrid::EncloseInBang() {
  if (!HasSelectedBlock(*this)) return;
  const TGrid& block = *subGrid;
  const std::int32_t n = block.ColumnCount();
  TGrid replacement("rep in T=!-T");
  PushWires(AddColumn(replacement, {MakeBang(1)}), TotalLeftArity(block, 0));
  for (std::int32_t l = 0; l < n; ++l)
    PushCells(AddColumn(replacement, {MakeBlank(1), MakeWire(1)}), block, l, 0, CellCount(block, l));
  PushWires(AddColumn(replacement, {MakeClose(1)}), TotalRightArity(block, n - 1));
  InsertIdentityAfter();
  InsertIdentityBefore();
  ReplaceSelection(replacement);
}

// !id = !more: the block is a box of size r around plain wires.
void TGrid::WidenBang() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t r = SizeOf(subGrid->Cell(0, 0));
  SpliceBoxOfPlainWires(*this, subGrid->ColumnCount(), r + 1, "rep in !more");
}

// !id = !less. A box of size 0 has no smaller form and is left as it is.
void TGrid::NarrowBang() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t r = SizeOf(subGrid->Cell(0, 0));
  if (r == 0) return;
  SpliceBoxOfPlainWires(*this, subGrid->ColumnCount(), r - 1, "rep in !less");
}

// !x = id: the box, its marker and the cross that exchanged the box's wires
// with the passing ones give way to the passing wires.
void TGrid::RemoveBangCross() {
  if (!HasSelectedBlock(*this)) return;
  SplicePlainColumns(*this, 3, SizeOf(subGrid->Cell(0, 0)), "rep in !x = id");
}

// id = !x: a box as wide as the wires, its wires crossed with them.
void TGrid::IntroduceBangCross() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t r = TotalLeftArity(*subGrid, 0);
  TGrid replacement("rep in - = !x");
  PushWires(AddColumn(replacement, {MakeBang(r)}), r);
  AddColumn(replacement, {MakeBlank(r), MakeCross(r, r)});
  PushWires(AddColumn(replacement, {MakeClose(r)}), r);
  InsertIdentityAfter();
  InsertIdentityBefore();
  ReplaceSelection(replacement);
}

// !>< = -: the box holding a join then a fork gives way to plain wires.
void TGrid::RemoveBangJoinFork() {
  if (!HasSelectedBlock(*this)) return;
  SplicePlainColumns(*this, 4, SizeOf(subGrid->Cell(0, 0)), "rep in !>< = -");
}

// - = !><: plain wires become a box holding a join then a fork; the
// selection first grows to the four columns that takes.
void TGrid::IntroduceBangJoinFork() {
  if (!HasSelectedBlock(*this)) return;
  const std::int32_t d = TotalLeftArity(*subGrid, 0);
  for (std::int32_t n = subGrid->ColumnCount(); n < 4; ++n) InsertIdentityAfter();
  if (!HasSelectedBlock(*this) || subGrid->ColumnCount() < 4) return;
  TGrid replacement("rep in - = !><");
  PushWires(AddColumn(replacement, {MakeBang(d)}), d);
  AddColumn(replacement, {MakeBlank(d), MakeJoin(d)});
  AddColumn(replacement, {MakeBlank(d), MakeFork(d)});
  PushWires(AddColumn(replacement, {MakeClose(d)}), d);
  for (std::int32_t c = 4; c < subGrid->ColumnCount(); ++c) PushWires(AddColumn(replacement), d);
  ReplaceSelection(replacement);
}
