#pragma once

#include <cstdint>

#include "model/cell_word.h"
#include "drawing/pixel_mapping.h"

class TCanvas;
struct TPaperStyle;

// The parts of a cell the paper style draws its own way: labels in one
// font at one size with a margin the layout reserves for them, and
// annotations beside the wire they belong to.
void DrawPaperLabel(TCanvas& canvas, const TPaperStyle& style, CellWord cell, const TCellBox& box,
                    const TWireArray& L, const TWireArray& R);
void DrawPaperAnnotation(TCanvas& canvas, const TPaperStyle& style, CellWord cell, const TCellBox& box,
                         const TWireArray& L, const TWireArray& R);
// A cell's width in the paper style: room for its label and its annotation.
std::int32_t PaperCellWidth(TCanvas& canvas, const TPaperStyle& style, CellWord cell, std::int32_t unit);
