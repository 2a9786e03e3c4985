#pragma once

#include "drawing/canvas.h"

// The colours a picture of a term is drawn in. Callers clear the picture
// to `background` first. A shaded cell is outlined, so that shaded
// neighbours stay apart, in a colour that reads as a seam, not a line.
struct TTermColours {
  TColor background;
  TColor glyph;
  TColor selectedBackground;
  TColor selectedOutline;
  TColor selectedGlyph;
  TColor changedBackground;
  TColor changedOutline;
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
    .selectedOutline = kWhite,
    .selectedGlyph = {120, 80, 80},
    .changedBackground = {255, 230, 153},
    .changedOutline = kWhite,
    .changedGlyph = kBlack,
};
