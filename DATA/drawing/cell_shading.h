#pragma once

#include <cstdint>

#include "drawing/canvas.h"
#include "drawing/pixel_mapping.h"
#include "model/region.h"

class TTermLayout;

// The cells a picture of a term shades: the selection, and beneath it the
// cells that its step changed (either may be none).
struct TCellShading {
  const TSelection* selection = nullptr;
  const TSelection* changed = nullptr;
};

// The background of a changed cell, outlined in white like a selected
// cell's: a highlighter yellow, apart from the selection's blue on screen,
// that prints as a light grey. The glyphs on it stay black.
inline constexpr TColor kChangedBackground{255, 230, 153};

// TTermLayout::Draw with the changed cells shaded as well.
void DrawShaded(TCanvas& canvas, const TTermLayout& layout, const TRect& rect, const TCellShading& shading, bool showSpacing,
                TWireMapping mapping = TWireMapping::kWholeUnitsPerPixel);

// Only the columns first to end - 1, without the gap lists: what changes
// in a picture when only their highlight or shading does.
void DrawShadedColumns(TCanvas& canvas, const TTermLayout& layout, const TRect& rect, const TCellShading& shading,
                       std::int32_t first, std::int32_t end);
