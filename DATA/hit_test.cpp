/*
 * Finds no cell at any pixel and leaves the point unwritten.
 */
#include "canvas.h"
#include "grid.h"

bool TGrid::HitTest(TCanvas&, std::int32_t, std::int32_t, const TRect&, TCellPoint&) const { return false; }
