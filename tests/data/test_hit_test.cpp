#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "grid.h"
#include "recording_canvas.h"

namespace {

struct Hit {
  TRecordingCanvas canvas;
  TGrid grid{"test"};
  TRect rect;

  Hit(const std::string& term, TRect r) : rect(r) {
    grid.Parse(term);
    grid.EnsureLayout(canvas);
  }
  std::optional<TCellPoint> At(std::int32_t x, std::int32_t y) {
    TCellPoint point{-7, -7};
    if (!grid.HitTest(canvas, x, y, rect, point)) {
      EXPECT_EQ(point, (TCellPoint{-7, -7})) << "a miss leaves the point alone";
      return std::nullopt;
    }
    return point;
  }
};

}  // namespace

TEST(HitTest, RightEdgeOfAColumnBelongsToTheNext) {
  Hit h("-.-", {0, 0, 200, 100});
  EXPECT_EQ(h.At(99, 51), (TCellPoint{0, 0}));
  EXPECT_EQ(h.At(100, 51), (TCellPoint{1, 0}));
  EXPECT_EQ(h.At(199, 51), (TCellPoint{1, 0}));
  EXPECT_EQ(h.At(200, 51), std::nullopt);
  EXPECT_EQ(h.At(-1, 51), std::nullopt);
}

TEST(HitTest, BoxesReachHalfwayToTheNeighbouringWires) {
  // Wires at 51, 153 and 256 of 300 pixels (d = 10), the slice ending at 307:
  // boxes 25..102, 102..204, 204..281.
  Hit h("---", {0, 0, 100, 300});
  EXPECT_EQ(h.At(50, 24), std::nullopt) << "the upper half of the first gap";
  EXPECT_EQ(h.At(50, 25), (TCellPoint{0, 0}));
  EXPECT_EQ(h.At(50, 101), (TCellPoint{0, 0}));
  EXPECT_EQ(h.At(50, 102), (TCellPoint{0, 1}));
  EXPECT_EQ(h.At(50, 280), (TCellPoint{0, 2}));
  EXPECT_EQ(h.At(50, 281), std::nullopt) << "below the last box: (256 + 307) / 2";
}

TEST(HitTest, OneSidedCellNarrowsToNothing) {
  // A close has ports on its left only: its box is a triangle.
  Hit h(")", {0, 0, 100, 100});
  auto hitsInColumnAt = [&](std::int32_t x) {
    int hits = 0;
    for (std::int32_t y = 0; y < 100; ++y) hits += h.At(x, y).has_value();
    return hits;
  };
  EXPECT_GT(hitsInColumnAt(0), 40);
  EXPECT_LT(hitsInColumnAt(50), hitsInColumnAt(0));
  EXPECT_LE(hitsInColumnAt(99), 1);
}

TEST(HitTest, FindsTheCellDrawnThere) {
  // Highlight every cell: each highlight polygon is that cell's box, and
  // its middle must hit the same cell.
  const std::string term = "-<.x12.>-.[f]'a'!.)-";
  Hit h(term, {7, 3, 507, 403});
  TSelection all;
  all.firstColumn = 0;
  for (std::int32_t c = 0; c < h.grid.ColumnCount(); ++c) all.Push(MakeSpan(0, 16));
  h.grid.Draw(h.canvas, h.rect, &all, false);
  std::int32_t column = 0, cell = 0;
  std::int32_t lastX = INT32_MIN;
  int checked = 0;
  for (const auto& op : h.canvas.ops) {
    if (op.what != "polygon" || op.brush != TColor{200, 230, 230}) continue;
    const auto& q = op.points;  // (x0, yLT), (x1, yRT), (x1, yRB), (x0, yLB)
    if (q[0].x != lastX && lastX != INT32_MIN) {
      ++column;
      cell = 0;
    }
    lastX = q[0].x;
    const std::int32_t x = (q[0].x + q[1].x) / 2;
    const std::int32_t top = (q[0].y + q[1].y) / 2, bottom = (q[3].y + q[2].y) / 2;
    if (bottom - top >= 2) {
      EXPECT_EQ(h.At(x, (top + bottom) / 2), (TCellPoint{column, cell})) << "column " << column << " cell " << cell;
      ++checked;
    }
    ++cell;
  }
  EXPECT_EQ(column, h.grid.ColumnCount() - 1);
  EXPECT_GE(checked, 8);
}

TEST(HitTest, NothingToHit) {
  Hit empty("", {0, 0, 100, 100});
  EXPECT_EQ(empty.At(50, 50), std::nullopt);
  Hit squashed("-", {0, 0, 0, 0});
  EXPECT_EQ(squashed.At(0, 0), std::nullopt);
}
