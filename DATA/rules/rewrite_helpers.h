#pragma once

// What the rewrites share: the cells they build, sums over the columns of
// a selected block, and the pieces they assemble replacement columns from.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/cell_word.h"
#include "model/column_view.h"
#include "model/inline_vector.h"
#include "model/tvec.h"

// One column of a replacement, built top to bottom. Columns are short, so
// the first cells are held in place.
class TCellColumn {
 public:
  void Push(CellWord cell) { cells_.Push(cell); }
  std::int32_t Count() const { return static_cast<std::int32_t>(cells_.Size()); }
  std::span<const CellWord> Values() const { return cells_.Values(); }

 private:
  TInlineVector<CellWord, 16> cells_;
};

// The columns of a replacement, left to right. Columns stay where they are
// while more are added; the first few are held in place, since most
// rewrites make no more.
class TReplacementColumns {
 public:
  TCellColumn& Add();
  // An empty column past the last one.
  const TCellColumn& Column(std::int32_t k) const;

 private:
  static constexpr std::int32_t kHeldInPlace = 6;
  std::array<TCellColumn, kHeldInPlace> first_;
  std::vector<std::unique_ptr<TCellColumn>> more_;
  std::int32_t count_ = 0;
  TCellColumn none_;
};

// What a rewrite puts in place of the selected cells: one column of cells
// per selected column, left to right.
struct TReplacement {
  explicit TReplacement(std::string label) : name(std::move(label)) {}
  std::string name;  // where it was made, for diagnostics
  TReplacementColumns columns;
};

// Cells a rewrite builds, each the cell its text reads as: no text, the
// counts the notation does not carry as reading gives them. A cross with
// an empty bundle comes out as a plain bundle of wires.
inline CellWord MakeWire(std::int32_t n) { return MakePlainWire(static_cast<std::uint32_t>(n)); }
inline CellWord MakeCross(std::int32_t p, std::int32_t q) {
  return MakeReadCross(static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(q));
}
inline CellWord MakeFork(std::int32_t n) { return MakeCell(ckFork, static_cast<std::uint32_t>(n), 1); }
inline CellWord MakeJoin(std::int32_t n) { return MakeCell(ckJoin, static_cast<std::uint32_t>(n), 1); }
inline CellWord MakeNu(std::int32_t n) { return MakeCell(ckNu, static_cast<std::uint32_t>(n)); }
inline CellWord MakeOmega(std::int32_t n) { return MakeCell(ckOmega, static_cast<std::uint32_t>(n)); }
// A bang box of size r: its bang, the marker cell of every column it spans
// and its close.
inline CellWord MakeBang(std::int32_t r) { return MakeCell(ckBang, static_cast<std::uint32_t>(r)); }
inline CellWord MakeBlank(std::int32_t r) { return MakeCell(ckBlank, static_cast<std::uint32_t>(r)); }
inline CellWord MakeClose(std::int32_t r) { return MakeCell(ckClose, static_cast<std::uint32_t>(r)); }

// Sums over one column of a grid or of a selected block (anything that
// hands out its columns as TColumnView); a missing column counts as empty.
template <typename Columns>
std::int32_t CellCount(const Columns& term, std::int32_t column) {
  return term.Column(column).Count();
}
template <typename Columns>
std::int32_t TotalLeftArity(const Columns& term, std::int32_t column) {
  return term.LeftWireOffset(column, CellCount(term, column));
}
template <typename Columns>
std::int32_t TotalRightArity(const Columns& term, std::int32_t column) {
  return term.RightWireOffset(column, CellCount(term, column));
}
// Every cell a ckWire or a ckBlank: a column that only passes wires on.
template <typename Columns>
bool IsIdentityColumn(const Columns& term, std::int32_t column) {
  for (const CellWord cell : term.Column(column).Cells())
    if (CellKind(cell) != ckWire && CellKind(cell) != ckBlank) return false;
  return true;
}

// Pieces of replacement columns.
TCellColumn& AddColumn(TReplacement& replacement, std::initializer_list<CellWord> cells = {});
void PushWires(TCellColumn& column, std::int32_t count);
void PushCopies(TCellColumn& column, std::int32_t count, CellWord cell);
// Cells first to end - 1 of a column, clipped to the column.
void PushCells(TCellColumn& column, TColumnView from, std::int32_t first, std::int32_t end);
template <typename Columns>
void PushCells(TCellColumn& column, const Columns& term, std::int32_t from, std::int32_t first, std::int32_t end) {
  PushCells(column, term.Column(from), first, end);
}
// Cells first to the end of a column, then cells 0 to first - 1: the
// lower block of the column moved above the upper one.
template <typename Columns>
void PushRotated(TCellColumn& column, const Columns& term, std::int32_t from, std::int32_t first) {
  PushCells(column, term, from, first, CellCount(term, from));
  PushCells(column, term, from, 0, first);
}
// The identity columns of every cell of a column, top to bottom.
void PushLeftIdentity(TCellColumn& column, TColumnView from);
void PushRightIdentity(TCellColumn& column, TColumnView from);
template <typename Columns>
void PushLeftIdentity(TCellColumn& column, const Columns& term, std::int32_t from) {
  PushLeftIdentity(column, term.Column(from));
}
template <typename Columns>
void PushRightIdentity(TCellColumn& column, const Columns& term, std::int32_t from) {
  PushRightIdentity(column, term.Column(from));
}
