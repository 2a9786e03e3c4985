/*
 * Checks that compacting a TTermLayout takes away vertical space and leaves the drawing in order.
 * Heights and gaps are read from the layout's rows, where row j is the edge left of column j, and
 * are compared before and after Compact, which changes the layout in place. The first test uses
 * terms with known heights. The second uses random terms and checks order, spacing and that a
 * second Compact changes nothing.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "drawing/layout.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "tests/data/random_terms.h"
#include "tests/data/recording_canvas.h"

namespace {

double Height(const TTermLayout& layout) { return SumOfGaps(*layout.Row(0)).Value(); }

// Copies the values out, since Compact alters the layout they come from. Gap i of an edge lies
// above wire i, and the last gap lies below the last wire.
std::vector<std::vector<double>> Gaps(const TTermLayout& layout) {
  std::vector<std::vector<double>> gaps;
  for (std::int32_t j = 0; j < layout.RowCount(); ++j) {
    gaps.emplace_back();
    for (std::int32_t i = 0; i < layout.Row(j)->Count(); ++i) gaps.back().push_back(GapAt(*layout.Row(j), i).Value());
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
    TTermLayout layout(grid, canvas);
    EXPECT_DOUBLE_EQ(Height(layout), c.before) << c.term;
    layout.Compact(canvas);
    EXPECT_DOUBLE_EQ(Height(layout), c.after) << c.term;
    // No slice is stretched over the picture's height.
    for (std::int32_t j = 1; j < layout.RowCount(); ++j)
      EXPECT_GE(SumOfGaps(*layout.Row(j)).Value(), c.after) << c.term << ": slice " << j;
  }
}

TEST(LayoutCompaction, KeepsEveryWireInOrderAndEveryCellsPortsApart) {
  // The fixed seed gives the same random sequence on each run, so a failing term comes back.
  std::mt19937 random(20261224);
  TRecordingCanvas canvas;
  for (int n = 0; n < 400; ++n) {
    TGrid grid;
    MakeRandomTerm(grid, random);
    TTermLayout layout(grid, canvas);
    const auto before = Gaps(layout);
    const double height = Height(layout);
    layout.Compact(canvas);
    EXPECT_LE(Height(layout), height) << grid.ToText();
    const auto after = Gaps(layout);
    for (std::int32_t j = 1; j < layout.RowCount(); ++j)
      EXPECT_GE(SumOfGaps(*layout.Row(j)).Value(), Height(layout)) << grid.ToText() << ": slice " << j;
    // The sizes are asserted because the loops below index both snapshots with the same j and i.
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
      // Index on edge j of the cell's first left port: the left arities of the cells above it,
      // added up. In the column -> the wire takes one port, so the join starts at 1 and gap 2
      // parts its two inputs.
      std::int32_t wire = 0;
      for (std::int32_t c = 0; c < column.Count(); ++c) {
        const CellWord cell = column.Get(c);
        const std::uint32_t kind = CellKind(cell);
        const bool plain = kind == ckWire || kind == ckCross || kind == ckFork || kind == ckJoin;
        for (std::int32_t p = 1; plain && p < LeftArity(cell); ++p)
          EXPECT_GE(after[static_cast<std::size_t>(j)][static_cast<std::size_t>(wire + p)], 1)
              << grid.ToText() << ": column " << j << " cell " << c;
        // Cells of other kinds skip the check but still count, or later cells would look at the
        // wrong gaps.
        wire += LeftArity(cell);
      }
    }
    // Compacting what is compact changes nothing.
    layout.Compact(canvas);
    EXPECT_EQ(Gaps(layout), after) << grid.ToText();
  }
}
