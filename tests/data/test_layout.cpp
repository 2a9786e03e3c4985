#include <gtest/gtest.h>

#include <string>

#include "model/grid.h"
#include "drawing/layout.h"
#include "tests/data/recording_canvas.h"

namespace {

// The gap lists of every slice, "1/2 1/2 | 1/2 1/2".
std::string Slices(const TGrid& grid) {
  std::string text;
  for (std::int32_t k = 0; k < grid.LayoutRowCount(); ++k) {
    if (k > 0) text += " | ";
    const TVec& row = *grid.LayoutRow(k);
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
  grid.Layout(canvas);
  return Slices(grid);
}

std::string LaidOut(const std::string& term) {
  TRecordingCanvas canvas;
  return LaidOut(term, canvas);
}

}  // namespace

TEST(Layout, WorkedExamples) {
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

TEST(Layout, GridWithoutColumnsKeepsItsCanvas) {
  TRecordingCanvas canvas, other;
  TGrid grid;
  grid.Parse("");
  grid.layoutCanvas = &other;
  grid.Layout(canvas);
  EXPECT_EQ(grid.LayoutRowCount(), 0);
  EXPECT_EQ(grid.layoutCanvas, &other);
  EXPECT_EQ(grid.Width(canvas), 0);
  EXPECT_EQ(grid.Height(), 0);
}

TEST(Layout, WidthAndHeightOfOneWire) {
  TRecordingCanvas canvas;
  TGrid grid;
  grid.Parse("-");
  grid.EnsureLayout(canvas);
  EXPECT_EQ(grid.Height(), 1);
  EXPECT_EQ(grid.Width(canvas), 1);
  EXPECT_EQ(grid.LayoutRowCount(), 2);
}

TEST(Layout, IsCachedPerCanvasUntilTheGridChanges) {
  TRecordingCanvas screen, printer;
  printer.sizeToPixels = [](std::int32_t points) { return points * 58 / 7; };
  TGrid grid;
  grid.Parse(":a:");
  grid.EnsureLayout(screen);
  EXPECT_EQ(grid.layoutCanvas, &screen);
  EXPECT_EQ(Slices(grid), "1/2 1/2 | 1/2 1/2");
  // A 58-pixel label needs (58 + 8) / 16 = 4 units.
  grid.EnsureLayout(printer);
  EXPECT_EQ(grid.layoutCanvas, &printer);
  EXPECT_EQ(Slices(grid), "2 2 | 2 2");

  grid.ClearLayout();
  grid.EnsureLayout(printer);
  EXPECT_EQ(grid.LayoutRowCount(), 0) << "the same canvas asks again: no new layout";
  grid.Parse(":a:");
  grid.EnsureLayout(printer);
  EXPECT_EQ(Slices(grid), "2 2 | 2 2") << "parsing makes the layout stale";
}
