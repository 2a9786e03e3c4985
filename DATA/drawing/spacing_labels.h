#pragma once

#include <cstdint>
#include <string>

#include "model/cell_word.h"
#include "model/tvec.h"

class TCanvas;

// The spacing overlay writes each entry of a gap list as numerator "/"
// denominator, in 7-point Times New Roman.
inline constexpr char kSpacingFont[] = "Times New Roman";
inline constexpr std::int32_t kSpacingSize = 7;

std::string SpacingLabel(CellWord entry);

// The width of the widest label of the slice on the canvas (0 for a missing
// or empty slice); leaves the canvas in the overlay's font.
std::int32_t WidestSpacingLabel(TCanvas& canvas, const TVec* slice);
