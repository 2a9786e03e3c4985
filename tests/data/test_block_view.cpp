#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "tests/data/block_text.h"
#include "rules/block_view.h"
#include "model/grid.h"
#include "tests/data/random_terms.h"

// On every region of random terms the view shows what copying the
// selection out gives, cell for cell.
TEST(BlockView, ShowsTheCellsExtractionCopies) {
  std::mt19937 random(7);
  TBlockView view;
  for (int t = 0; t < 40; ++t) {
    TGrid grid;
    MakeRandomTerm(grid, random);
    for (const TRegion& region : AllRegions(grid)) {
      const auto selection = grid.SelectionOf(region);
      if (!selection) continue;
      const auto copied = grid.ExtractSelection(selection.get());
      view.Select(grid, *selection);
      ASSERT_EQ(view.ColumnCount(), copied->ColumnCount()) << grid.ToText();
      for (std::int32_t c = 0; c < copied->ColumnCount(); ++c) {
        const auto expected = copied->Column(c).Cells();
        const auto shown = view.Column(c).Cells();
        ASSERT_TRUE(std::equal(shown.begin(), shown.end(), expected.begin(), expected.end()))
            << grid.ToText() << " column " << c;
      }
    }
  }
}

TEST(BlockView, ReadsTheGridInPlace) {
  TGrid grid;
  grid.Parse("-<.-x'n'");
  const TBlockView view(grid, *grid.SelectionOf({0, 2, 1, 2}));
  EXPECT_EQ(BlockText(view), "<.x'n'");
  EXPECT_EQ(view.Column(1).Cells().data(), grid.Column(1).Cells().data() + 1);
  EXPECT_EQ(view.Column(2).Count(), 0);
}

// Cells past a column's end read as 0, and the columns within their column
// still read the grid, wherever the padded column lies.
TEST(BlockView, ASpanPastTheColumnsEndReadsZeros) {
  TGrid grid;
  grid.Parse("-x.x-");
  TSelection spans;
  spans.firstColumn = 0;
  spans.Push(MakeSpan(1, 4));
  spans.Push(MakeSpan(0, 1));
  TBlockView view(grid, spans);
  ASSERT_EQ(view.ColumnCount(), 2);
  ASSERT_EQ(view.Column(0).Count(), 3);
  EXPECT_EQ(view.Cell(0, 0), grid.Cell(0, 1));
  EXPECT_EQ(view.Cell(0, 1), 0u);
  EXPECT_EQ(view.Cell(0, 2), 0u);
  EXPECT_EQ(view.Column(1).Cells().data(), grid.Column(1).Cells().data());

  // Selected again, narrower, nothing of the first selection is left.
  TSelection one;
  one.firstColumn = 1;
  one.Push(MakeSpan(1, 2));
  view.Select(grid, one);
  EXPECT_EQ(BlockText(view), "-");
}

// The walks along a block's columns are the grid's walks, a missing column
// reading as empty.
TEST(BlockView, WalksTheWiresAsTheGridDoes) {
  TGrid grid;
  grid.Parse("x-.-x");
  const TBlockView view(grid, *grid.SelectionOf({0, 2, 0, 2}));
  TGrid copy;
  copy.Parse(BlockText(view));
  for (std::int32_t c = -1; c <= 2; ++c)
    for (std::int32_t k = 0; k <= 4; ++k) {
      EXPECT_EQ(view.LeftWireOffset(c, k), copy.LeftWireOffset(c, k)) << c << " " << k;
      EXPECT_EQ(view.RightWireOffset(c, k), copy.RightWireOffset(c, k)) << c << " " << k;
      EXPECT_EQ(view.CellAtLeftWire(c, k).index, copy.CellAtLeftWire(c, k).index) << c << " " << k;
      EXPECT_EQ(view.CellAtLeftWire(c, k).aligned, copy.CellAtLeftWire(c, k).aligned) << c << " " << k;
      EXPECT_EQ(view.CellAtRightWire(c, k).index, copy.CellAtRightWire(c, k).index) << c << " " << k;
      EXPECT_EQ(view.CellAtRightWire(c, k).aligned, copy.CellAtRightWire(c, k).aligned) << c << " " << k;
    }
}
