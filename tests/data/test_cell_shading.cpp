#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/cell_shading.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "tests/data/recording_canvas.h"

namespace {

constexpr TColor kSelectedBackground{200, 230, 230};
constexpr TColor kSelectedInk{120, 80, 80};

TSelection Cells(std::int32_t firstColumn, std::vector<CellSpan> spans) {
  TSelection cells;
  cells.firstColumn = firstColumn;
  for (CellSpan span : spans) cells.Push(span);
  return cells;
}

// Each op of the picture in order: "changed" and "selected" for a shaded
// box, "ink" and "selected ink" for the glyphs.
std::vector<std::string> Seen(const TRecordingCanvas& canvas) {
  std::vector<std::string> seen;
  for (const auto& op : canvas.ops) {
    if (op.what == "polygon") {
      EXPECT_EQ(op.pen, kWhite) << "a shaded box is outlined in white";
      seen.push_back(op.brush == kChangedBackground ? "changed" : op.brush == kSelectedBackground ? "selected" : "other");
    } else {
      seen.push_back(op.pen == kBlack ? "ink" : op.pen == kSelectedInk ? "selected ink" : "other");
    }
  }
  return seen;
}

}  // namespace

TEST(CellShading, ChangedCellsAreShadedBeneathTheSelection) {
  // Column 1 of ---.---: cells 0 and 1 changed, cells 1 and 2 selected.
  TRecordingCanvas canvas;
  TGrid grid;
  grid.Parse("---.---");
  const TTermLayout layout(grid, canvas);
  const TSelection selection = Cells(1, {MakeSpan(1, 3)});
  const TSelection changed = Cells(1, {MakeSpan(0, 2)});
  DrawShaded(canvas, layout, {0, 0, 200, 300}, {&selection, &changed}, false);
  EXPECT_EQ(Seen(canvas), (std::vector<std::string>{"ink", "ink", "ink", "changed", "ink", "selected", "selected ink",
                                                    "selected", "selected ink"}));
  // The shading is the cell's box, as a selected cell's highlight is.
  EXPECT_EQ(canvas.Described()[3], "polygon 100,25 200,25 200,102 100,102");
}

TEST(CellShading, OnlyTheColumnsAskedForAreDrawn) {
  TRecordingCanvas canvas;
  TGrid grid;
  grid.Parse("-.-.-");
  const TTermLayout layout(grid, canvas);
  const TSelection changed = Cells(0, {MakeSpan(0, 1), MakeSpan(0, 1), MakeSpan(0, 1)});
  DrawShadedColumns(canvas, layout, {0, 0, 300, 100}, {nullptr, &changed}, 1, 2);
  EXPECT_EQ(Seen(canvas), (std::vector<std::string>{"changed", "ink"}));
}
