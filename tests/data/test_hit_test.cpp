/*
 * Checks which cell a pixel belongs to, by three independent routes. Some tests compare HitTest
 * with positions worked out by hand, one with the highlight polygons that Draw records, and the
 * rest with LinearHit, which tries every column in turn. Hit ties a term, its layout, a canvas and
 * a rectangle together, and At asks the layout about one pixel. After the grid is parsed again the
 * layout has to be made again too, because LinearHit walks the layout's term while the spans may
 * be measured from the grid.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "drawing/pixel_mapping.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "tests/data/recording_canvas.h"

namespace {

struct Hit {
  TRecordingCanvas canvas;
  TGrid grid;
  TRect rect;
  // Optional because it can be made only after the constructor has parsed the term, and so that a
  // test can replace it.
  std::optional<TTermLayout> layout;

  Hit(const std::string& term, TRect r) : rect(r) {
    grid.Parse(term);
    layout.emplace(grid, canvas);
  }
  std::optional<TCellPoint> At(std::int32_t x, std::int32_t y) {
    // No cell has negative indices, so a miss that wrote to the point would be noticed.
    TCellPoint point{-7, -7};
    if (!layout->HitTest(canvas, x, y, rect, point)) {
      EXPECT_EQ(point, (TCellPoint{-7, -7})) << "a miss leaves the point alone";
      return std::nullopt;
    }
    return point;
  }
};

}  // namespace

TEST(HitTest, RightEdgeOfAColumnBelongsToTheNext) {
  Hit h("-.-", {0, 0, 200, 100});
  // Two equal columns share 200 pixels, so the first covers 0 to 99 and the second 100 to 199.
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
  // The edge between two boxes, (51 + 153) / 2 = 102, belongs to the lower one.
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
  // At the right edge the triangle has shrunk to its tip, so rounding may leave one row or none.
  EXPECT_LE(hitsInColumnAt(99), 1);
}

TEST(HitTest, FindsTheCellDrawnThere) {
  // Highlight every cell: each highlight polygon is that cell's box, and
  // its middle must hit the same cell.
  const std::string term = "-<.x12.>-.[f]'a'!.)-";
  // The rectangle starts away from zero, so an origin left out of the calculation would show.
  Hit h(term, {7, 3, 507, 403});
  TSelection all;
  all.firstColumn = 0;
  for (std::int32_t c = 0; c < h.grid.ColumnCount(); ++c) all.Push(MakeSpan(0, 16));
  h.layout->Draw(h.canvas, h.rect, &all, false);
  std::int32_t column = 0, cell = 0;
  std::int32_t lastX = INT32_MIN;
  int checked = 0;
  for (const auto& op : h.canvas.ops) {
    // Forks and joins are drawn as polygons too; the brush colour picks out the highlights.
    if (op.what != "polygon" || op.brush != TColor{200, 230, 230}) continue;
    const auto& q = op.points;  // (x0, yLT), (x1, yRT), (x1, yRB), (x0, yLB)
    // Cells of one column share their left edge, so a new left x means that the next column has
    // begun.
    if (q[0].x != lastX && lastX != INT32_MIN) {
      ++column;
      cell = 0;
    }
    lastX = q[0].x;
    // Halfway across, a slanted edge lies at the mean of its two ends.
    const std::int32_t x = (q[0].x + q[1].x) / 2;
    const std::int32_t top = (q[0].y + q[1].y) / 2, bottom = (q[3].y + q[2].y) / 2;
    // A box under two pixels high has no middle that is certain to lie inside after rounding. It
    // is skipped, but still counted below so that the cell numbers stay right.
    if (bottom - top >= 2) {
      EXPECT_EQ(h.At(x, (top + bottom) / 2), (TCellPoint{column, cell})) << "column " << column << " cell " << cell;
      ++checked;
    }
    ++cell;
  }
  EXPECT_EQ(column, h.grid.ColumnCount() - 1);
  // Guards against a pass in which nearly every box was too thin to be tried.
  EXPECT_GE(checked, 8);
}

TEST(HitTest, NothingToHit) {
  Hit empty("", {0, 0, 100, 100});
  EXPECT_EQ(empty.At(50, 50), std::nullopt);
  Hit squashed("-", {0, 0, 0, 0});
  EXPECT_EQ(squashed.At(0, 0), std::nullopt);
}

namespace {

// Hit-testing as it was before the spans were kept: every column measured
// again and tried in turn.
std::optional<TCellPoint> LinearHit(const std::vector<TColumnSpan>& spans, const TTermLayout& layout, std::int32_t x,
                                    std::int32_t y, const TRect& rect) {
  const TGrid& grid = layout.Term();
  for (std::int32_t j = 0; j < grid.ColumnCount(); ++j) {
    const TColumnSpan& span = spans[static_cast<std::size_t>(j)];
    // Spans are half open, so a column zero pixels wide is skipped here and the divisions by w
    // below cannot be by zero.
    if (x < span.x || x >= span.x + span.width) continue;
    const std::vector<std::int32_t> yl = WireYs(layout.Row(j), rect.top, rect.Height());
    const std::vector<std::int32_t> yr = WireYs(layout.Row(j + 1), rect.top, rect.Height());
    // a and b are the distances from the column's left and right edges, and each weights the
    // opposite side. With w = 100, a = 25 and edge heights 0 and 40, the edge at x is (75 * 0 + 25
    // * 40) / 100 = 10. The products need 64 bits in huge rectangles.
    const std::int64_t w = span.width, a = x - span.x, b = w - a;
    std::int32_t iL = 0, iR = 0;
    for (std::int32_t i = 0; i < grid.Column(j).Count(); ++i) {
      const CellWord cell = grid.Cell(j, i);
      const TCellBox box = CellArea(cell, yl, iL, yr, iR, rect.top, span.x, span.x + span.width);
      if ((b * box.yLT + a * box.yRT) / w <= y && y < (b * box.yLB + a * box.yRB) / w) return TCellPoint{j, i};
      // The port counters advance past a missed cell as well, since the next cell's wires start
      // where this one's end. If no cell matches, the search goes on to later columns, which
      // matters when spans overlap.
      iL += LeftArity(cell);
      iR += RightArity(cell);
    }
  }
  return std::nullopt;
}

std::optional<TCellPoint> LinearHit(TCanvas& canvas, const TTermLayout& layout, std::int32_t x, std::int32_t y,
                                    const TRect& rect) {
  return LinearHit(ColumnSpans(canvas, layout.Term(), rect), layout, x, y, rect);
}

void ExpectSameHitsEverywhere(Hit& h, std::int32_t margin) {
  // Measured once for the whole sweep, as measuring for each pixel would be slow.
  const std::vector<TColumnSpan> spans = ColumnSpans(h.canvas, h.grid, h.rect);
  // Every difference is counted, but only the first five are reported, so a broken layout does not
  // flood the output. The margin takes in pixels outside the rectangle, where both sides have to
  // miss.
  int differences = 0;
  for (std::int32_t y = h.rect.top - margin; y < h.rect.bottom + margin; ++y)
    for (std::int32_t x = h.rect.left - margin; x < h.rect.right + margin; ++x)
      if (h.At(x, y) != LinearHit(spans, *h.layout, x, y, h.rect) && ++differences <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " of " << h.grid.ToText();
  EXPECT_EQ(differences, 0);
}

}  // namespace

TEST(HitTest, EveryPixelAnswersAsTryingEveryColumn) {
  // Two of the rectangles start left of zero, which brings negative coordinates into the rounding.
  const struct {
    std::string term;
    TRect rect;
  } cases[] = {
      {"-<.x12.>-.[f]'a'!.)-", {7, 3, 357, 283}},
      {"-x[f]:a:kl_-'a'.<>-x----.-x[f]:a:kl_-'a'.[long label]--", {0, 0, 301, 211}},
      // More columns than pixels: most columns are zero pixels wide.
      {"-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.[wide]", {-5, 2, 9, 40}},
      {"<.[f].x.>.<.[g].x.>", {-40, -30, 60, 70}},
  };
  for (const auto& c : cases) {
    Hit h(c.term, c.rect);
    ExpectSameHitsEverywhere(h, 3);
  }
}

TEST(HitTest, KeptSpansFollowTheRectangleAndTheTerm) {
  Hit h("-.[f].-", {0, 0, 120, 60});
  ExpectSameHitsEverywhere(h, 2);
  // Only the rectangle changes here while the layout stays, so spans kept from the sweep before
  // must not be used again.
  h.rect = {10, 5, 250, 45};
  ExpectSameHitsEverywhere(h, 2);
  h.grid.Parse("[a much longer label].-.x");
  h.layout.emplace(h.grid, h.canvas);
  ExpectSameHitsEverywhere(h, 2);
  TRecordingCanvas other;
  other.sizeToPixels = [](std::int32_t points) { return 5 * points; };
  EXPECT_EQ(h.At(5, 30), LinearHit(h.canvas, *h.layout, 5, 30, h.rect));
  const std::int32_t wideOnOther = h.layout->Width(other);
  EXPECT_NE(wideOnOther, h.layout->Width(h.canvas)) << "widths are measured on the canvas asked for";
  // The layout is made anew for the wider canvas, and the expected hits are measured on that
  // canvas too.
  h.layout.emplace(h.grid, other);
  for (std::int32_t x = 0; x < 260; ++x) {
    TCellPoint point;
    const bool hit = h.layout->HitTest(other, x, 25, h.rect, point);
    const std::optional<TCellPoint> expected = LinearHit(other, *h.layout, x, 25, h.rect);
    EXPECT_EQ(hit ? std::optional(point) : std::nullopt, expected) << x;
  }
}

TEST(HitTest, HugeRectanglesAnswerAsTryingEveryColumn) {
  // Pixel values saturate far outside any picture; spans may then overlap.
  Hit h("-.[f].x.-", {-1'000'000'000, 0, 1'000'000'000, 100});
  // The values come in neighbours around plus and minus 2^28 (268,435,456), around zero and at the
  // rectangle's ends. The rows run from -1 to 101 and so include a miss above and below.
  for (const std::int32_t x : {-1'000'000'000, -268'435'457, -268'435'456, -1, 0, 1, 268'435'455, 268'435'456,
                               999'999'999})
    for (std::int32_t y = -1; y <= 101; y += 17) EXPECT_EQ(h.At(x, y), LinearHit(h.canvas, *h.layout, x, y, h.rect)) << x << "," << y;
}
