#include <gtest/gtest.h>

#include <string>

#include "model/grid.h"

namespace {

std::string Replaced(const char* term, std::int32_t column, std::int32_t first, std::int32_t end,
                     const char* cellsText) {
  TGrid grid;
  grid.Parse(term);
  TGrid cells;
  cells.Parse(cellsText);
  grid.ReplaceCells(column, first, end, cells.Column(0).Cells());
  return grid.ToText();
}

}  // namespace

// Cells give way to more, fewer or as many cells, and the columns behind
// keep theirs.
TEST(GridCells, ReplacingCellsMovesTheColumnsBehind) {
  struct Case {
    const char* term;
    std::int32_t column, first, end;
    const char* cells;
    const char* expected;
  };
  const Case cases[] = {
      {"-.x.n", 1, 0, 1, "<>-", "-.<>-.n"},      // more
      {"-.<>-.n", 1, 0, 2, "x", "-.x-.n"},       // fewer
      {"-.<>-.n", 1, 1, 2, "w", "-.<w-.n"},      // as many
      {"-.<>-.n", 1, 0, 3, "", "-..n"},          // none
      {"-.x.n", 1, 1, 1, "<>", "-.x<>.n"},       // added behind the last
      {"-.x.n", 1, 0, 9, "<-", "-.<-.n"},        // the end clipped to the column
      {"-.x.n", 2, -3, 0, "w", "-.x.wn"},        // the first clipped to the column
      {"-.x.n", 3, 0, 1, "w", "-.x.n"},          // no such column
  };
  for (const Case& c : cases)
    EXPECT_EQ(Replaced(c.term, c.column, c.first, c.end, c.cells), c.expected)
        << c.term << " " << c.column << " " << c.first << ".." << c.end << " " << c.cells;
}

// The grid's own cells may take the place of others, also when the vector
// holding them grows.
TEST(GridCells, ReplacingCellsWithTheGridsOwn) {
  TGrid grid;
  grid.Parse("<>-.x.nw");
  grid.ReplaceCells(1, 0, 1, grid.Column(0).Cells());
  EXPECT_EQ(grid.ToText(), "<>-.<>-.nw");
  grid.ReplaceCells(0, 0, 3, grid.Column(2).Cells().first(1));
  EXPECT_EQ(grid.ToText(), "n.<>-.nw");
}
