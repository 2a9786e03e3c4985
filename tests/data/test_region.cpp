/*
 * Checks how a grid turns a region into selected cells, and how regions relate to points, copies
 * and one another. A region names two column edges and a half-open range of cells in the column
 * beside the first edge. The walk runs from the anchor edge to the far edge, right or left,
 * carrying the range across each edge by its wires, and it gives no selection where a cell would
 * be cut. Terms are parsed from text and selections compared as strings, while a scoped counter
 * hooks the model's events to show which inputs are reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/grid.h"
#include "model/model_events.h"

namespace {

std::string Spans(const TSelection* s) {
  // No selection and an empty one differ: null gives "none", while a region whose two edges are
  // equal gives its first column and no spans, as in "1:".
  if (!s) return "none";
  std::string out = std::to_string(s->firstColumn) + ":";
  for (std::int32_t i = 0; i < s->Count(); ++i)
    out += " " + std::to_string(SpanFirst(s->Get(i))) + ".." + std::to_string(SpanEnd(s->Get(i)));
  return out;
}

std::string Select(const char* term, TRegion r) {
  TGrid grid;
  grid.Parse(term);
  // The temporary that owns the selection lives until the end of this statement, so the pointer is
  // still valid while the string is built.
  return Spans(grid.SelectionOf(r).get());
}

// Counts the events the model reports during a test.
class EventCounter {
 public:
  EventCounter() {
    // The hook captures this, so the counter must stay in place until its destructor puts the
    // previous hook back. Nested counters must end in reverse order.
    previous_ = SetModelEventHook([this](ModelEvent e) { ++counts_[static_cast<int>(e)]; });
  }
  ~EventCounter() { SetModelEventHook(previous_); }
  int Of(ModelEvent e) const { return counts_[static_cast<int>(e)]; }

 private:
  // Indexed by the event's numeric value, so it needs a slot for every ModelEvent.
  int counts_[3] = {0, 0, 0};
  ModelEventHook previous_;
};

}  // namespace

TEST(Region, TracingFollowsTheWires) {
  struct Case {
    const char* term;
    TRegion region;
    const char* spans;
  };
  // In the first case cell 1 of column 0 is "<", whose right wires 1..3 are the left wires of "x",
  // so column 1 also gives 1..2. Walking left over "<.--" starts from one wire, which would split
  // the two on the right of "<", hence "none".
  const Case cases[] = {
      {"-<.-x", {0, 2, 1, 2}, "0: 1..2 1..2"},
      {"-<.-x", {2, 0, 1, 2}, "0: 1..2 1..2"},
      {"-<.-x", {0, 2, 0, 1}, "0: 0..1 0..1"},
      {"<.--", {2, 0, 0, 1}, "none"},
      {"-.!-", {0, 2, 0, 1}, "0: 0..1 1..2"},  // a bang on the upper edge stays out
      {"-.-!", {0, 2, 0, 1}, "0: 0..1 0..2"},  // on the lower edge it is taken in
      {"-.-", {1, 1, 0, 1}, "1:"},             // no columns: an empty selection
      {"-.-", {0, 1, 5, 6}, "0: 5..6"},        // a cell past the column's end
      {"<-.-[t].>-", {0, 3, 0, 2}, "0: 0..2 0..2 0..2"},
      {"<-.-[t].>-", {3, 1, 0, 2}, "1: 0..2 0..2"},
      {"<-.-[t].>-", {3, 1, 1, 2}, "none"},  // the join's wires would cut the box
  };
  for (const Case& c : cases) EXPECT_EQ(Select(c.term, c.region), c.spans) << c.term;
}

TEST(Region, RegionsThatDoNotFitTheGridSelectNothing) {
  // The last entry pairs the largest and smallest 32-bit values, so a plain subtraction of its
  // edges would overflow.
  const TRegion outside[] = {
      {-1, 2, 0, 1},          {0, -1, 0, 1},      {0, 3, 0, 1},         {3, 0, 0, 1},
      {-5, 1, 0, 1},          {0, 2000000000, 0, 1}, {0, 1, -1, 1},      {0, 1, 2, 1},
      {0, 1, 0, 70000},       {2147483647, -2147483647 - 1, 0, 1},
  };
  EventCounter events;
  for (const TRegion& r : outside)
    EXPECT_EQ(Select("-.-", r), "none") << r.anchorEdge << "," << r.farEdge << "," << r.firstCell << "," << r.endCell;
  // Bad edges have to be refused before a column is looked up, since a missing column is reported
  // as an event.
  EXPECT_EQ(events.Of(ModelEvent::kNullColumn), 0);
}

TEST(Region, LeftwardWalkOutsideTheGridBeeps) {
  EventCounter events;
  EXPECT_EQ(Select("-.-", {5, 0, 0, 1}), "none");
  EXPECT_EQ(events.Of(ModelEvent::kBeep), 1);
}

TEST(Region, AMissingColumnReadsAsEmptyAfterReporting) {
  EventCounter events;
  TGrid grid;
  grid.Parse("-");
  const TGrid::WireCell cell = grid.CellAtRightWire(4, 3);
  EXPECT_EQ(cell.index, 0);
  EXPECT_TRUE(cell.aligned);
  EXPECT_EQ(events.Of(ModelEvent::kNullColumn), 1);
}

TEST(Region, CellAtWireFindsTheCellAndWhetherItIsAnEdge) {
  TGrid grid;
  grid.Parse("-<!-");  // right sides: 1, 2, 2, 1 wires
  struct Case {
    std::int32_t position, index;
    bool aligned;
  };
  // The cells start at right wires 0, 1, 3 and 5 and end at 6. Position 2 falls inside cell 1 and
  // is not aligned; from 6 on, the answer is the cell count, 4, and aligned.
  for (const Case& c : {Case{0, 0, true}, Case{1, 1, true}, Case{2, 1, false}, Case{3, 2, true},
                        Case{4, 2, false}, Case{5, 3, true}, Case{6, 4, true}, Case{99, 4, true}}) {
    const TGrid::WireCell found = grid.CellAtRightWire(0, c.position);
    EXPECT_EQ(found.index, c.index) << c.position;
    EXPECT_EQ(found.aligned, c.aligned) << c.position;
  }
  // On the left the bang has no wire: position 2 passes it over.
  EXPECT_EQ(grid.CellAtLeftWire(0, 2).index, 3);
  // An index past the last cell gives the column's full count of left wires: 1 + 1 + 0 + 1.
  EXPECT_EQ(grid.LeftWireOffset(0, 1000000000), 3);
}

TEST(Region, RegionFromPoints) {
  TGrid grid;
  grid.Parse("-<.-x.--");
  const TRegion previous{7, 8, 9, 10};
  struct Case {
    TCellPoint p0, p1, p2;
    TRegion expected;
  };
  // The first two points span the cells in either order, and the third sets the far column. In the
  // third case it lies left of column 2, so the anchor is that column's right edge, 3, and the far
  // edge is 0. A first point in column -1 keeps the rest of the previous region.
  const Case cases[] = {
      {{1, 1}, {1, 1}, {1, 1}, {1, 2, 1, 2}},
      {{1, 1}, {1, 0}, {2, 0}, {1, 3, 0, 2}},
      {{2, 0}, {2, 1}, {0, 0}, {3, 0, 0, 2}},
      {{-1, 0}, {1, 1}, {1, 1}, {-1, 8, 9, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(grid.RegionFromPoints(c.p0, c.p1, c.p2, previous), c.expected);
}

TEST(Region, PointsFromRegionRebuildTheRegion) {
  TGrid grid;
  grid.Parse("-<.-x.--");
  const TRegion regions[] = {{0, 2, 1, 2}, {2, 0, 1, 2}, {0, 3, 0, 1}, {3, 1, 0, 1}, {1, 2, 0, 2}};
  for (const TRegion& r : regions) {
    TCellPoint p0, p1, p2;
    ASSERT_TRUE(grid.PointsFromRegion(r, p0, p1, p2)) << r.anchorEdge << "," << r.farEdge;
    EXPECT_EQ(grid.RegionFromPoints(p0, p1, p2), r);
  }
  TCellPoint p0, p1, p2;
  TGrid cut;
  cut.Parse("<.--");
  EXPECT_FALSE(cut.PointsFromRegion({2, 0, 0, 1}, p0, p1, p2));
  // An anchor of -1 stands for no region and converts successfully, unlike a region whose walk
  // cuts a cell.
  EXPECT_TRUE(cut.PointsFromRegion({-1, 0, 0, 0}, p0, p1, p2));
  EXPECT_EQ(p0.column, -1);
}

TEST(Region, ExtractionCopiesTheSelectedCells) {
  TGrid grid;
  grid.Parse("-<.-x'n'");
  const auto selection = grid.SelectionOf({0, 2, 1, 2});
  const auto part = grid.ExtractSelection(selection.get());
  ASSERT_TRUE(part);
  EXPECT_EQ(part->ToText(), "<.x'n'");
  // Cells are renumbered from the top of the selection, so cell 1 of the grid's column becomes
  // cell 0 of the copy.
  EXPECT_EQ(part->Cell(1, 0), grid.Cell(1, 1));
  EXPECT_EQ(grid.ExtractSelection(nullptr), nullptr);

  const auto beyond = grid.ExtractSelection(grid.SelectionOf({0, 1, 5, 6}).get());
  ASSERT_EQ(beyond->ColumnCount(), 1);
  ASSERT_EQ(beyond->Column(0).Count(), 1);
  // The selected position 5 has no cell behind it, yet the copy keeps a place for it, holding
  // zero.
  EXPECT_EQ(beyond->Cell(0, 0), 0u);
}

TEST(Region, Containment) {
  TGrid grid;
  grid.Parse("-<.-x.--");
  const TRegion outer{0, 2, 0, 2};
  EXPECT_TRUE(grid.RegionContains(outer, outer));
  EXPECT_TRUE(grid.RegionContains({1, 2, 1, 2}, outer));
  EXPECT_TRUE(grid.RegionContains({0, 1, 0, 1}, outer));
  EXPECT_FALSE(grid.RegionContains({0, 3, 0, 2}, outer)) << "one column further";
  EXPECT_FALSE(grid.RegionContains({2, 3, 0, 1}, outer));
  // The outer region covers only cell 0 in both columns, so cell 1 of column 1 lies below it.
  EXPECT_FALSE(grid.RegionContains({1, 2, 1, 2}, {0, 2, 0, 1}));
  EXPECT_FALSE(grid.RegionContains({-1, 0, 0, 0}, outer));
}
