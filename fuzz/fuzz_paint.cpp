// Any bytes as a term drawn in a paint box of any size, with a selection,
// and clicked and dragged on: layout, drawing and hit-testing must stay
// inside the grid's memory, and every hit must name a cell of the term.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "drawing/canvas.h"
#include "fuzz/fuzz_input.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "tests/data/recording_canvas.h"
#include "model/text_table.h"

namespace {

// Where the main window puts the drawing in a paint box of width x height:
// scaled to fit 80 % of it, at most 100 pixels per unit, centred.
std::optional<TRect> DrawingRect(const TTermLayout& layout, TCanvas& canvas, std::int32_t width,
                                 std::int32_t height) {
  const std::int32_t availW = width * 8 / 10, availH = height * 8 / 10;
  const std::int32_t gw = layout.Width(canvas), gh = layout.Height();
  if (gw == 0 || gh == 0) return std::nullopt;
  const std::int32_t s = std::min({availW / gw, availH / gh, 100});
  const std::int32_t w = gw * s, h = gh * s;
  return TRect{(availW - w) / 2 + width / 10, (availH - h) / 2 + height / 10, (availW + w) / 2 + width / 10,
               (availH + h) / 2 + height / 10};
}

std::optional<TCellPoint> Hit(const TTermLayout& layout, TCanvas& canvas, const TRect& rect, std::int32_t x,
                              std::int32_t y) {
  const TGrid& grid = layout.Term();
  TCellPoint point;
  if (!layout.HitTest(canvas, x, y, rect, point)) return std::nullopt;
  if (point.column < 0 || point.column >= grid.ColumnCount() || point.cell < 0 ||
      point.cell >= grid.Column(point.column).Count())
    __builtin_trap();
  return point;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool tableReady = (CreateTextTable(), true);
  (void)tableReady;
  TFuzzInput input(data, size);
  const std::int32_t width = input.Number(0, 4095), height = input.Number(0, 4095);
  const TRegion region = input.Region();
  const bool spacing = input.Flag();
  const std::int32_t pressX = input.Number(-8, 4095), pressY = input.Number(-8, 4095);
  const std::int32_t dragX = input.Number(-8, 4095), dragY = input.Number(-8, 4095);
  TGrid grid;
  grid.Parse(input.Rest());

  TRecordingCanvas canvas;
  const TTermLayout layout(grid, canvas);
  const std::optional<TRect> rect = DrawingRect(layout, canvas, width, height);
  if (!rect || rect->Width() <= 0 || rect->Height() <= 0) return 0;
  const std::unique_ptr<TSelection> selection = grid.SelectionOf(region);
  layout.Draw(canvas, *rect, selection.get(), spacing);

  // A press, then a drag: the press picks the anchor, the drag the far
  // corner, as the window's mouse handling does.
  const std::optional<TCellPoint> anchor = Hit(layout, canvas, *rect, pressX, pressY);
  const std::optional<TCellPoint> vertical = Hit(layout, canvas, *rect, pressX, dragY);
  const std::optional<TCellPoint> horizontal = Hit(layout, canvas, *rect, dragX, dragY);
  if (!anchor || !vertical || !horizontal) return 0;
  const TRegion dragged = grid.RegionFromPoints(*anchor, *vertical, *horizontal, region);
  const std::unique_ptr<TSelection> picked = grid.SelectionOf(dragged);
  if (picked) layout.Draw(canvas, *rect, picked.get(), spacing);
  (void)grid.RegionContains(grid.RegionFromPoints(*anchor, *anchor, *anchor), dragged);
  return 0;
}
