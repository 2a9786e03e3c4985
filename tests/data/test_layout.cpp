/*
 * Checks how a term is laid out as rows of gaps between wires, and when a finished layout may be
 * used again. Slices turns the packed gaps into text, so that expected layouts can be written as
 * strings, and LaidOut parses a term and lays it out in one step. A term with columns has one more
 * slice than columns, and a slice with n wires lists n + 1 gaps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "drawing/layout.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "tests/data/recording_canvas.h"

namespace {

// The gap lists of every slice, "1/2 1/2 | 1/2 1/2".
std::string Slices(const TTermLayout& layout) {
  std::string text;
  for (std::int32_t k = 0; k < layout.RowCount(); ++k) {
    if (k > 0) text += " | ";
    // Row gives null for a term without columns, but the row count is then 0 and the loop is not
    // entered.
    const TVec& row = *layout.Row(k);
    for (std::int32_t i = 0; i < row.Count(); ++i) {
      if (i > 0) text += " ";
      const TFraction f = UnpackFraction(row.Get(i));
      text += std::to_string(f.num);
      if (f.den != 1) text += "/" + std::to_string(f.den);
    }
  }
  return text;
}

std::string LaidOut(const std::string& term, TRecordingCanvas& canvas) {
  TGrid grid;
  grid.Parse(term);
  return Slices(TTermLayout(grid, canvas));
}

std::string LaidOut(const std::string& term) {
  TRecordingCanvas canvas;
  return LaidOut(term, canvas);
}

}  // namespace

TEST(Layout, WorkedExamples) {
  // In "<.>" the fork's input lies 1 from the top, midway between its outputs at 1/2 and 3/2. In
  // "w" nothing leaves on the right, so that slice is a single gap of the full height 1.
  const std::pair<const char*, const char*> cases[] = {
      {"-", "1/2 1/2 | 1/2 1/2"},
      {"<.>", "1 1 | 1/2 1 1/2 | 1 1"},
      {"-.<", "1 1 | 1 1 | 1/2 1 1/2"},
      {"<<.>>", "1 2 1 | 1/2 1 1 1 1/2 | 1 2 1"},
      {"K.L", "1 1 | 1/4 3/4 3/4 1/4 | 1 1"},
      {"-).-", "1/2 1 1 1/2 | 1/2 5/2 | 1/2 5/2"},
      {"w", "1/2 1/2 | 1"},
      {"L12", "1/4 3/4 1 3/4 1/4 | 1 1"},
  };
  for (const auto& [term, slices] : cases) EXPECT_EQ(LaidOut(term), slices) << term;
}

TEST(Layout, TermWithoutColumnsHasNothingToDraw) {
  TRecordingCanvas canvas;
  TGrid grid;
  grid.Parse("");
  const TTermLayout layout(grid, canvas);
  EXPECT_EQ(layout.RowCount(), 0);
  EXPECT_EQ(layout.Row(0), nullptr);
  EXPECT_EQ(layout.Width(canvas), 0);
  EXPECT_EQ(layout.Height(), 0);
}

TEST(Layout, WidthAndHeightOfOneWire) {
  TRecordingCanvas canvas;
  TGrid grid;
  grid.Parse("-");
  const TTermLayout layout(grid, canvas);
  EXPECT_EQ(layout.Height(), 1);
  EXPECT_EQ(layout.Width(canvas), 1);
  EXPECT_EQ(layout.RowCount(), 2);
}

TEST(Layout, IsKeptPerCanvasUntilTheTermChanges) {
  TRecordingCanvas screen, printer;
  int measured = 0;
  printer.sizeToPixels = [&measured](std::int32_t points) {
    ++measured;
    // At 7 points this gives 7 * 58 / 7 = 58 pixels. The counter shows whether a layout was
    // measured again.
    return points * 58 / 7;
  };
  TGrid grid;
  grid.Parse(":a:");
  std::optional<TTermLayout> kept;
  KeptLayout(kept, grid, screen);
  EXPECT_TRUE(kept->IsOf(grid, screen));
  EXPECT_EQ(Slices(*kept), "1/2 1/2 | 1/2 1/2");
  // A 58-pixel label needs (58 + 8) / 16 = 4 units.
  KeptLayout(kept, grid, printer);
  EXPECT_TRUE(kept->IsOf(grid, printer));
  EXPECT_FALSE(kept->IsOf(grid, screen));
  EXPECT_EQ(Slices(*kept), "2 2 | 2 2");

  const int before = measured;
  KeptLayout(kept, grid, printer);
  EXPECT_EQ(measured, before) << "the same canvas asks again: no new layout";
  // The same grid object is changed in place, so comparing its address alone would miss the
  // change.
  grid.Parse(":a:.:a:");
  EXPECT_FALSE(kept->IsOf(grid, printer)) << "a changed term makes the layout stale";
  EXPECT_EQ(Slices(*kept), "2 2 | 2 2") << "a layout shows the term it was made from";
  KeptLayout(kept, grid, printer);
  EXPECT_EQ(Slices(*kept), "2 2 | 2 2 | 2 2");
  EXPECT_EQ(kept->Term(), grid);
}
