#include <gtest/gtest.h>

#include "model/grid.h"
#include "session/selection_keys.h"

namespace {
TSelectionPoints Cell(std::int32_t column, std::int32_t cell) { return {{column, cell}, {column, cell}, {column, cell}}; }
}  // namespace

TEST(SelectionKeys, MoveTheVerticalOrTheHorizontalPointToTheNextRegionThatTraces) {
  using M = TSelectionMove;
  struct Case {
    const char* term;
    TSelectionPoints from;
    TSelectionMove move;
    std::optional<TSelectionPoints> to;
  };
  const TSelectionPoints none{{-1, 0}, {-1, 0}, {-1, 0}};
  const Case cases[] = {
      {"-<.-x", none, M::kColumnRight, Cell(0, 0)},
      {"-<.-x", none, M::kCellUp, Cell(0, 0)},
      {"", none, M::kCellDown, std::nullopt},
      {"-<.-x", Cell(0, 0), M::kCellDown, TSelectionPoints{{0, 0}, {0, 1}, {0, 0}}},
      {"-<.-x", Cell(0, 1), M::kColumnRight, TSelectionPoints{{0, 1}, {0, 1}, {1, 1}}},
      {"-<.-x", TSelectionPoints{{0, 0}, {0, 1}, {0, 0}}, M::kCellUp, Cell(0, 0)},
      {"-<.-x", TSelectionPoints{{0, 1}, {0, 1}, {1, 1}}, M::kColumnLeft, Cell(0, 1)},
      // Across the anchor column the region turns leftwards.
      {"-<.-x", Cell(1, 1), M::kColumnLeft, TSelectionPoints{{1, 1}, {1, 1}, {0, 1}}},
      // At the grid's edges nothing moves.
      {"-<.-x", Cell(0, 0), M::kCellUp, std::nullopt},
      {"-<.-x", Cell(0, 1), M::kCellDown, std::nullopt},
      {"-<.-x", Cell(0, 0), M::kColumnLeft, std::nullopt},
      {"-<.-x", Cell(1, 0), M::kColumnRight, std::nullopt},
      // Cells 1..3 of the last column would cut the fork; cells 0..3 do not.
      {"--.<-.---", TSelectionPoints{{2, 2}, {2, 2}, {1, 2}}, M::kCellUp, TSelectionPoints{{2, 2}, {2, 0}, {1, 2}}},
      // The upper wire of the last column cannot reach left past the fork.
      {"--.<-.---", Cell(2, 0), M::kColumnLeft, std::nullopt},
  };
  for (const Case& c : cases) {
    TGrid grid;
    grid.Parse(c.term);
    EXPECT_EQ(MovedSelection(grid, c.from, c.move), c.to)
        << c.term << " from " << c.from.anchor.column << "," << c.from.anchor.cell << " move " << static_cast<int>(c.move);
  }
}
