#pragma once

#include <cstdint>
#include <optional>

#include "model/column_view.h"

class TGrid;

// Wires on the left and on the right side of a whole column.
std::int32_t ColumnLeftArity(TColumnView column);
std::int32_t ColumnRightArity(TColumnView column);

// The wires a term takes on its left and gives on its right: the left side
// of its first column and the right side of its last; 0 without columns.
std::int32_t OuterLeftArity(const TGrid& term);
std::int32_t OuterRightArity(const TGrid& term);

// The first place where a column gives a different number of wires from
// the number the next column takes. Columns count from 0.
struct TWireGap {
  std::int32_t column;  // the column that gives; column + 1 takes
  std::int32_t gives;
  std::int32_t takes;
};
std::optional<TWireGap> FirstWireGap(const TGrid& term);
