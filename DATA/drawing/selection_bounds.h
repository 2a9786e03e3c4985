#pragma once

#include <optional>

#include "drawing/canvas.h"

class TSelection;
class TTermLayout;

// The smallest rectangle holding every selected cell of a laid out term
// drawn into rect, as Draw places them; none when no selected cell exists.
std::optional<TRect> SelectionBounds(TCanvas& canvas, const TTermLayout& layout, const TRect& rect,
                                     const TSelection& selection);
