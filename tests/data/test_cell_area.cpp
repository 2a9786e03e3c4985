// The area a cell is shaded and hit over: its box, kept near its wires on
// long terms whose slices gather wide empty margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/pixel_mapping.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "tests/data/recording_canvas.h"

namespace {

// Crosses, boxes, wires, forks and joins in turn, as a user's long term.
std::string CyclingTerm(int columns) {
  // A fork column comes just before a join column, so the wire that "<-" adds is taken back by
  // ">-" and the pattern can repeat at any length.
  static const char* const kCells[] = {"x", "[f]", "--", "<-", ">-"};
  std::string term;
  for (int c = 0; c < columns; ++c) {
    // The dot goes between columns only: CyclingTerm(3) is "x.[f].--", with exactly three columns.
    if (c) term += '.';
    term += kCells[c % 5];
  }
  return term;
}

// A parsed term with its layout and the rectangle it is drawn in. The layout is optional because
// it can be built only after the constructor has parsed the grid.
struct TLaidOut {
  TRecordingCanvas canvas;
  TGrid grid;
  std::optional<TTermLayout> layout;
  TRect rect;

  // Ten pixels to a layout unit both ways, as the editor draws.
  explicit TLaidOut(const std::string& term) {
    grid.Parse(term);
    layout.emplace(grid, canvas);
    rect = {3, 5, 3 + 10 * layout->Width(canvas), 5 + 10 * layout->Height()};
  }

  // Visits the cells of column j from the top, giving each one's index, box and area. iL and iR
  // hold the first wire on each side not yet taken by the cells above: in "<-" the fork takes one
  // wire on the left and two on the right, so the next cell starts at iL = 1 and iR = 2.
  template <typename Visit>
  void EachCell(std::int32_t j, Visit visit) {
    const TColumnSpan span = layout->Spans(canvas, rect)[static_cast<std::size_t>(j)];
    // Rows j and j + 1 are the slices at the column's left and right edges, so a term has one row
    // more than it has columns.
    const std::vector<std::int32_t> yl = WireYs(layout->Row(j), rect.top, rect.Height());
    const std::vector<std::int32_t> yr = WireYs(layout->Row(j + 1), rect.top, rect.Height());
    std::int32_t iL = 0, iR = 0;
    for (std::int32_t i = 0; i < grid.Column(j).Count(); ++i) {
      const CellWord cell = grid.Cell(j, i);
      visit(i, CellBox(cell, yl, iL, yr, iR, rect.top, span.x, span.x + span.width),
            CellArea(cell, yl, iL, yr, iR, rect.top, span.x, span.x + span.width));
      iL += LeftArity(cell);
      iR += RightArity(cell);
    }
  }
};

}  // namespace

TEST(CellArea, IsTheWholeBoxOnSmallTerms) {
  for (const std::string& term : std::vector<std::string>{"-<.x12.>-.[f]'a'!.)-", "-).-", "w", "<<.>>", "K.L", "[f]213.-3", "-x[f]:a:kl_-'a'.<>-x----",
                                 "<.[long label].>", CyclingTerm(40)}) {
    TLaidOut t(term);
    for (std::int32_t j = 0; j < t.grid.ColumnCount(); ++j)
      t.EachCell(j, [&](std::int32_t i, const TCellBox& box, const TCellBox& area) {
        EXPECT_EQ(area, box) << term << " column " << j << " cell " << i;
      });
  }
}

TEST(CellArea, StaysNearTheWiresOfALongTerm) {
  TLaidOut t(CyclingTerm(400));
  // Columns 0 to 4 show each kind of the cycle once; 200 is a cross deep inside the term and 399
  // the join at its end.
  for (const std::int32_t j : {0, 1, 2, 3, 4, 200, 399}) {
    const TColumnSpan span = t.layout->Spans(t.canvas, t.rect)[static_cast<std::size_t>(j)];
    const std::vector<std::int32_t> yl = WireYs(t.layout->Row(j), t.rect.top, t.rect.Height());
    const std::vector<std::int32_t> yr = WireYs(t.layout->Row(j + 1), t.rect.top, t.rect.Height());
    // Both slices need a wire besides their bottom row, or the index size() - 2 below would not
    // name a wire.
    ASSERT_GE(yl.size(), 2u);
    ASSERT_GE(yr.size(), 2u);
    // The last row of a slice is its bottom, not a wire.
    const std::int32_t firstWire = std::min(yl.front(), yr.front());
    const std::int32_t lastWire = std::max(yl[yl.size() - 2], yr[yr.size() - 2]);
    const std::int32_t reach = 2 * span.width;
    // Without a margin well beyond the reach, the checks below could not tell the area from the
    // box.
    ASSERT_GT(firstWire - t.rect.top, 4 * reach) << "the margin above the wires is wide";
    std::int32_t top = INT32_MAX, bottom = INT32_MIN, boxTop = INT32_MAX, boxBottom = INT32_MIN;
    t.EachCell(j, [&](std::int32_t, const TCellBox& box, const TCellBox& area) {
      top = std::min({top, area.yLT, area.yRT});
      bottom = std::max({bottom, area.yLB, area.yRB});
      boxTop = std::min({boxTop, box.yLT, box.yRT});
      boxBottom = std::max({boxBottom, box.yLB, box.yRB});
    });
    EXPECT_GE(top, firstWire - reach) << "column " << j;
    EXPECT_LE(bottom, lastWire + reach) << "column " << j;
    EXPECT_LT(boxTop, firstWire - reach) << "column " << j << ": the glyphs' box still spans the margin";
    EXPECT_GT(boxBottom, lastWire + reach) << "column " << j;
  }
}

TEST(CellArea, IsWhatALongTermShadesAndHitTests) {
  TLaidOut t(CyclingTerm(400));
  const std::int32_t j = 200;
  TSelection column;
  column.firstColumn = j;
  // The span covers cells 0 to 15 but column 200 is a lone "x", so one polygon is expected and
  // none for the cells that do not exist.
  column.Push(MakeSpan(0, 16));
  t.layout->Draw(t.canvas, t.rect, &column, false);
  std::vector<TCellBox> areas;
  t.EachCell(j, [&](std::int32_t, const TCellBox&, const TCellBox& area) { areas.push_back(area); });
  std::size_t shaded = 0;
  for (const TRecordingCanvas::Op* op : t.canvas.OpsOf("polygon")) {
    if (op->brush != TColor{200, 230, 230}) continue;
    ASSERT_LT(shaded, areas.size());
    const TCellBox& a = areas[shaded++];
    const std::vector<TPoint> outline{{a.x0, a.yLT}, {a.x1, a.yRT}, {a.x1, a.yRB}, {a.x0, a.yLB}};
    EXPECT_EQ(op->points, outline);
  }
  EXPECT_EQ(shaded, areas.size());

  // A press in the margin, above the area but within the box, hits nothing;
  // just inside the area it hits the first cell.
  const TColumnSpan span = t.layout->Spans(t.canvas, t.rect)[static_cast<std::size_t>(j)];
  const std::int32_t x = span.x + span.width / 2;
  TCellBox box;
  t.EachCell(j, [&](std::int32_t i, const TCellBox& b, const TCellBox&) {
    if (i == 0) box = b;
  });
  // A cell's top edge may slope, so the lower of its two corners plus one pixel is inside at any
  // x. The next check makes sure that the first press is still above the whole area.
  const std::int32_t inBox = std::max(box.yLT, box.yRT) + 1, inArea = std::max(areas[0].yLT, areas[0].yRT) + 1;
  ASSERT_LT(inBox, std::min(areas[0].yLT, areas[0].yRT));
  // Starting from a point that is no cell, the last check passes only if HitTest has filled it in.
  TCellPoint point{-1, -1};
  EXPECT_FALSE(t.layout->HitTest(t.canvas, x, inBox, t.rect, point));
  ASSERT_TRUE(t.layout->HitTest(t.canvas, x, inArea, t.rect, point));
  EXPECT_EQ(point, (TCellPoint{j, 0}));
}
