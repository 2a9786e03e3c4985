#pragma once

#include <cstdint>

#include "model/cell_word.h"
#include "model/column_view.h"
#include "model/fraction.h"
#include "model/tvec.h"

class TCanvas;

// Gap lists and side lists are TVecs of fraction words; reading past the
// end gives 0 and writing there is ignored.
inline TFraction GapAt(const TVec& list, std::int32_t i) { return UnpackFraction(list.Get(i)); }
inline void SetGap(TVec& list, std::int32_t i, TFraction value) { list.Put(i, PackFraction(value)); }
inline void GrowGap(TVec& list, std::int32_t i, TFraction by) { SetGap(list, i, Add(GapAt(list, i), by)); }
TFraction SumOfGaps(const TVec& list);

enum class TSide { kLeft, kRight };

inline std::int32_t Arity(CellWord cell, TSide side) {
  return side == TSide::kLeft ? LeftArity(cell) : RightArity(cell);
}

// The gaps a cell needs around its wire ends on each side, appended to
// left and right: top margin, the gaps between ports, bottom margin; a
// side without ports gets the cell's height alone.
void PortGaps(TCanvas& canvas, CellWord cell, TVec& left, TVec& right);

// One side of a column: per cell with ports on that side, the space of the
// port-less cells above it followed by its port gaps; then the space of
// the port-less cells at the bottom, if any.
TVec SideList(TCanvas& canvas, TColumnView column, TSide side);
// A side list (or one of its shape) folded into the gap list of the slice.
TVec CollapseSide(TColumnView column, const TVec& list, TSide side);
// The gap list of a column's left slice spread over its left-side groups.
TVec ExpandSlice(TColumnView column, const TVec& slice);

// Widths in 1/unit layout units (unit is always 1024).
std::int32_t CellWidth(TCanvas& canvas, CellWord cell, std::int32_t unit);
std::int32_t ColumnWidth(TCanvas& canvas, TColumnView column, std::int32_t unit);

inline constexpr std::int32_t kLayoutScale = 1024;
