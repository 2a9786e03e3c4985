#pragma once

#include <optional>

#include "drawing/canvas.h"

class TGrid;
class TSelection;

// The smallest rectangle holding every selected cell of a grid drawn into
// rect, as Draw places them; none when no selected cell exists. The grid
// must be laid out for the canvas.
std::optional<TRect> SelectionBounds(TCanvas& canvas, const TGrid& grid, const TRect& rect, const TSelection& selection);
