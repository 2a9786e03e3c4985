/*
 * Draws nothing: the canvas stays as it was.
 */
#include "canvas.h"
#include "grid.h"

void TGrid::Draw(TCanvas&, const TRect&, const TSelection*, bool) const {}
