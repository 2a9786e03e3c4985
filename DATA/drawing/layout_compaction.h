#pragma once

class TCanvas;
class TGrid;

// Shrinks every gap of the grid's layout (made on canvas) to what the cells
// on either side of its column edge need for their ports, labels and
// margins: the space the layout spent carrying the heights of distant
// columns goes. Wires keep their order at every edge, so the wiring stays
// the same; cells may slant where their two sides no longer line up.
// The slices are made up below their last wire to one total height, the
// tallest one's, but never more than the picture had.
void CompactLayout(TCanvas& canvas, TGrid& grid);
