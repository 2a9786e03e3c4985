// How many wires a term's columns carry from one to the next.
#include "model/term_arity.h"

#include "model/grid.h"

// The offset asked for at Count(), one past the last cell, is the total for the whole column.
std::int32_t ColumnLeftArity(TColumnView column) { return LeftWireOffset(column, column.Count()); }

std::int32_t ColumnRightArity(TColumnView column) { return RightWireOffset(column, column.Count()); }

std::int32_t OuterLeftArity(const TGrid& term) { return ColumnLeftArity(term.Column(0)); }

std::int32_t OuterRightArity(const TGrid& term) { return ColumnRightArity(term.Column(term.ColumnCount() - 1)); }

std::optional<TWireGap> FirstWireGap(const TGrid& term) {
  // With no column or just one, the loop does not run and no gap is found.
  for (std::int32_t c = 0; c + 1 < term.ColumnCount(); ++c) {
    const std::int32_t gives = ColumnRightArity(term.Column(c)), takes = ColumnLeftArity(term.Column(c + 1));
    // If column 0 gives 2 wires and column 1 takes 3, the result is {0, 2, 3}.
    if (gives != takes) return TWireGap{c, gives, takes};
  }
  return std::nullopt;
}
