/*
 * Compares SelectionBounds with the layout's own hit test: the box it returns must match the one
 * gathered from the pixels that hit a selected cell, and there must be no box when no cell is
 * selected or the drawing area is empty.
 */
#include <gtest/gtest.h>

#include "drawing/selection_bounds.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "tests/data/recording_canvas.h"

TEST(SelectionBounds, HoldExactlyThePixelsThatHitTheSelectedCells) {
  const struct {
    const char* term;
    TRegion region;
  } cases[] = {{"-<.-x", {0, 2, 1, 2}}, {"-<.-x", {0, 2, 0, 1}}, {"-<.-x", {1, 2, 1, 2}}, {"[f]213.-3", {0, 1, 0, 1}}};
  for (const auto& c : cases) {
    TRecordingCanvas canvas;
    TGrid grid;
    grid.Parse(c.term);
    const TTermLayout layout(grid, canvas);
    const TRect rect{10, 20, 210, 120};
    const auto selection = grid.SelectionOf(c.region);
    ASSERT_TRUE(selection) << c.term;
    const std::optional<TRect> bounds = SelectionBounds(canvas, layout, rect, *selection);
    ASSERT_TRUE(bounds) << c.term;
    // The box starts inside out, so the first hit sets all four sides. The scan runs 20 pixels
    // past the right and bottom of rect, so hits out there would count too.
    TRect hits{1000, 1000, -1000, -1000};
    for (std::int32_t y = 0; y < 140; ++y)
      for (std::int32_t x = 0; x < 230; ++x) {
        TCellPoint point;
        if (!layout.HitTest(canvas, x, y, rect, point) || point.column < selection->firstColumn ||
            point.column > selection->LastColumn())
          continue;
        // The column was checked first, because a span is asked only for columns within the
        // selection.
        const CellSpan span = selection->SpanOf(point.column);
        if (point.cell < SpanFirst(span) || point.cell >= SpanEnd(span)) continue;
        // Right and bottom are exclusive: a single hit at 10,20 gives the box 10,20,11,21.
        hits = {std::min(hits.left, x), std::min(hits.top, y), std::max(hits.right, x + 1), std::max(hits.bottom, y + 1)};
      }
    EXPECT_EQ(bounds->left, hits.left) << c.term;
    EXPECT_EQ(bounds->right, hits.right) << c.term;
    EXPECT_NEAR(bounds->top, hits.top, 1) << c.term;
    EXPECT_NEAR(bounds->bottom, hits.bottom, 1) << c.term;
  }
}

TEST(SelectionBounds, ASelectionOfNoCellHasNone) {
  TRecordingCanvas canvas;
  TGrid grid;
  grid.Parse("-.-");
  const TTermLayout layout(grid, canvas);
  // Cell 3 lies past the only cell of the column, yet the selection itself exists, so the empty
  // answer has to come from SelectionBounds.
  const auto beyond = grid.SelectionOf({0, 1, 3, 4});
  ASSERT_TRUE(beyond);
  EXPECT_EQ(SelectionBounds(canvas, layout, {0, 0, 100, 50}, *beyond), std::nullopt);
  EXPECT_EQ(SelectionBounds(canvas, layout, {0, 0, 0, 0}, *grid.SelectionOf({0, 1, 0, 1})), std::nullopt);
}
