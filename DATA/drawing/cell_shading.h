#pragma once

#include <cstdint>

#include "drawing/canvas.h"
#include "drawing/pixel_mapping.h"
#include "drawing/term_colours.h"
#include "model/region.h"

class TTermLayout;

// The cells a picture of a term shades: the selection, and beneath it the
// cells that its step changed (either may be none); and the colours of
// the picture.
struct TCellShading {
  const TSelection* selection = nullptr;
  const TSelection* changed = nullptr;
  TTermColours colours = kBlackOnWhite;
};

// The background of a changed cell in the pictures that leave the program.
inline constexpr TColor kChangedBackground = kBlackOnWhite.changedBackground;

// TTermLayout::Draw with the changed cells shaded as well.
void DrawShaded(TCanvas& canvas, const TTermLayout& layout, const TRect& rect, const TCellShading& shading, bool showSpacing,
                TWireMapping mapping = TWireMapping::kWholeUnitsPerPixel);

// Only the columns first to end - 1, without the gap lists: what changes
// in a picture when only their highlight or shading does.
void DrawShadedColumns(TCanvas& canvas, const TTermLayout& layout, const TRect& rect, const TCellShading& shading,
                       std::int32_t first, std::int32_t end);
