#pragma once

#include <cstdint>

#include "model/inline_vector.h"
#include "model/tvec.h"

// The columns between two column edges and a run of cells of the anchor
// column; the traced outline follows the wires. anchorEdge -1: no region.
struct TRegion {
  std::int32_t anchorEdge = -1;
  std::int32_t farEdge = 0;
  std::int32_t firstCell = 0;
  std::int32_t endCell = 0;

  bool IsNone() const { return anchorEdge == -1 || farEdge == -1; }
  bool Rightwards() const { return anchorEdge < farEdge; }
  bool operator==(const TRegion&) const = default;
};

// One cell of a grid; column -1 means no point.
struct TCellPoint {
  std::int32_t column = -1;
  std::int32_t cell = 0;
  bool operator==(const TCellPoint&) const = default;
};

// The selected cells of one column: first in bits 0-15, end in bits 16-31.
using CellSpan = std::uint32_t;

inline CellSpan MakeSpan(std::uint32_t first, std::uint32_t end) { return ((end & 0xFFFF) << 16) | (first & 0xFFFF); }
inline std::int32_t SpanFirst(CellSpan s) { return static_cast<std::int32_t>(s & 0xFFFF); }
inline std::int32_t SpanEnd(CellSpan s) { return static_cast<std::int32_t>(s >> 16); }

// A traced region: one span per column, from firstColumn rightwards.
class TSelection : public TVec {
 public:
  std::int32_t firstColumn = -1;

  std::int32_t LastColumn() const { return firstColumn + Count() - 1; }
  CellSpan SpanOf(std::int32_t column) const { return Get(column - firstColumn); }
};

// The same held in place, for rewrites, which trace on every step: a
// selection of a few columns allocates nothing.
class TInlineSelection {
 public:
  std::int32_t firstColumn = -1;

  std::int32_t Count() const { return static_cast<std::int32_t>(spans_.Size()); }
  CellSpan Get(std::int32_t k) const { return k >= 0 && k < Count() ? spans_[static_cast<std::size_t>(k)] : 0; }
  std::span<const CellSpan> Values() const { return spans_.Values(); }
  std::int32_t LastColumn() const { return firstColumn + Count() - 1; }
  void Push(CellSpan span) { spans_.Push(span); }
  void Insert(std::int32_t k, CellSpan span) { spans_.Insert(static_cast<std::size_t>(k), span); }
  void Clear() {
    firstColumn = -1;
    spans_.Clear();
  }

 private:
  TInlineVector<CellSpan, 8> spans_;
};
