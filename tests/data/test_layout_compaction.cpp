#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/grid.h"
#include "drawing/layout.h"
#include "drawing/layout_compaction.h"
#include "tests/data/random_terms.h"
#include "tests/data/recording_canvas.h"

namespace {

double Height(const TGrid& grid) { return SumOfGaps(*grid.LayoutRow(0)).Value(); }

std::vector<std::vector<double>> Gaps(const TGrid& grid) {
  std::vector<std::vector<double>> gaps;
  for (std::int32_t j = 0; j < grid.LayoutRowCount(); ++j) {
    gaps.emplace_back();
    for (std::int32_t i = 0; i < grid.LayoutRow(j)->Count(); ++i) gaps.back().push_back(GapAt(*grid.LayoutRow(j), i).Value());
  }
  return gaps;
}

std::string Repeated(const std::string& block, int times) {
  std::string term;
  for (int i = 0; i < times; ++i) term += (i ? "." : "") + block;
  return term;
}

}  // namespace

TEST(LayoutCompaction, TakesAwaySpaceNoCellNeeds) {
  const struct {
    std::string term;
    double before, after;
  } cases[] = {
      {Repeated("<-.->", 16), 10.5, 3.5},  // a staircase of forks and joins
      {"-.-.-", 1, 1},                   // nothing to take
      {"<.>", 2, 2},
      {"-.[f].-", 1.5, 1.5},               // a box is as tall as its label needs
  };
  for (const auto& c : cases) {
    TRecordingCanvas canvas;
    TGrid grid;
    grid.Parse(c.term);
    grid.Layout(canvas);
    EXPECT_DOUBLE_EQ(Height(grid), c.before) << c.term;
    CompactLayout(canvas, grid);
    EXPECT_DOUBLE_EQ(Height(grid), c.after) << c.term;
    // No slice is stretched over the picture's height.
    for (std::int32_t j = 1; j < grid.LayoutRowCount(); ++j)
      EXPECT_GE(SumOfGaps(*grid.LayoutRow(j)).Value(), c.after) << c.term << ": slice " << j;
  }
}

TEST(LayoutCompaction, KeepsEveryWireInOrderAndEveryCellsPortsApart) {
  std::mt19937 random(20261224);
  TRecordingCanvas canvas;
  for (int n = 0; n < 400; ++n) {
    TGrid grid;
    MakeRandomTerm(grid, random);
    grid.Layout(canvas);
    const auto before = Gaps(grid);
    const double height = Height(grid);
    CompactLayout(canvas, grid);
    EXPECT_LE(Height(grid), height) << grid.ToText();
    const auto after = Gaps(grid);
    for (std::int32_t j = 1; j < grid.LayoutRowCount(); ++j)
      EXPECT_GE(SumOfGaps(*grid.LayoutRow(j)).Value(), Height(grid)) << grid.ToText() << ": slice " << j;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t j = 0; j < after.size(); ++j) {
      ASSERT_EQ(after[j].size(), before[j].size()) << grid.ToText();
      for (std::size_t i = 0; i < after[j].size(); ++i) {
        EXPECT_GE(after[j][i], 0) << grid.ToText() << ": wires change places at edge " << j;
        // Below the last wire a slice makes up what the tallest one kept.
        if (i + 1 < after[j].size()) {
          EXPECT_LE(after[j][i], before[j][i]) << grid.ToText() << ": space grows at edge " << j;
        }
      }
    }
    // Two ports of one side of a wire, cross, fork or join stay a unit apart.
    for (std::int32_t j = 0; j < grid.ColumnCount(); ++j) {
      const TColumnView column = grid.Column(j);
      std::int32_t wire = 0;
      for (std::int32_t c = 0; c < column.Count(); ++c) {
        const CellWord cell = column.Get(c);
        const std::uint32_t kind = CellKind(cell);
        const bool plain = kind == ckWire || kind == ckCross || kind == ckFork || kind == ckJoin;
        for (std::int32_t p = 1; plain && p < LeftArity(cell); ++p)
          EXPECT_GE(after[static_cast<std::size_t>(j)][static_cast<std::size_t>(wire + p)], 1)
              << grid.ToText() << ": column " << j << " cell " << c;
        wire += LeftArity(cell);
      }
    }
    // Compacting what is compact changes nothing.
    CompactLayout(canvas, grid);
    EXPECT_EQ(Gaps(grid), after) << grid.ToText();
  }
}
