#pragma once

#include <cstddef>
#include <cstdint>

class TCanvas;
class TGrid;
class TTermLayout;

// How large a term the windows lay out and draw. A term wider or taller
// than kLargestDrawnSide layout units gets less than a pixel per unit in
// the largest picture the screen style makes, and laying out more than
// kMostDrawnCells cells would hold up the window.
constexpr std::int32_t kLargestDrawnSide = 16384;
constexpr std::size_t kMostDrawnCells = std::size_t{1} << 18;
// What the editor and the command line say in place of such a picture.
inline constexpr char kTooBigToDrawText[] = "the term is too big to draw";

// Known without a layout: more columns than fit (a column is a unit wide
// at least) or more cells than are laid out.
bool TooBigToLayOut(const TGrid& grid);
// A term not too big to lay out is too big to draw when its layout on the
// canvas comes out too wide or too tall.
bool TooBigToDraw(const TTermLayout& layout, TCanvas& canvas);
