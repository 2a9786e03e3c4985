#pragma once

#include "drawing/canvas.h"

// The colours a picture of a term is drawn in. Callers clear the picture
// to `background` first; a shaded cell is outlined in it, so that shaded
// neighbours stay apart.
struct TTermColours {
  TColor background;
  TColor glyph;
  TColor selectedBackground;
  TColor selectedGlyph;
  TColor changedBackground;
  TColor changedGlyph;
  bool operator==(const TTermColours&) const = default;
};

// Black on white, with the selection on a pale blue and the changed cells
// on a highlighter yellow that prints as a light grey: every picture that
// leaves the program (copied, exported, printed) is drawn in these.
inline constexpr TTermColours kBlackOnWhite{
    .background = kWhite,
    .glyph = kBlack,
    .selectedBackground = {200, 230, 230},
    .selectedGlyph = {120, 80, 80},
    .changedBackground = {255, 230, 153},
    .changedGlyph = kBlack,
};
