// Where a layout's wires lie, for a view to look there.
#include <gtest/gtest.h>

#include "drawing/term_layout.h"
#include "drawing/wire_band.h"
#include "model/grid.h"
#include "tests/data/recording_canvas.h"

TEST(WireBand, RunsFromTheHighestWireOfAnySliceToTheLowest) {
  struct Case {
    const char* term;
    std::int64_t top, bottom;
  };
  // "<.>" lays out as 1 1 | 1/2 1 1/2 | 1 1: its middle slice holds the
  // highest and the lowest wire.
  for (const Case& c : {Case{"-", 512, 512}, Case{"<.>", 512, 1536}, Case{"", 0, 0}}) {
    TGrid grid;
    grid.Parse(c.term);
    TRecordingCanvas canvas;
    const TWireBand band = WireBand(TTermLayout(grid, canvas));
    EXPECT_EQ(band.top, c.top) << c.term;
    EXPECT_EQ(band.bottom, c.bottom) << c.term;
  }
}
