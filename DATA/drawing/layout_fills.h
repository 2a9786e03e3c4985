#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/fraction.h"

// Extra space a slice needs, recorded while one layout runs. A satisfied
// fill is already in its own slice and only the slices to its left must
// grow; an unsatisfied one must still be added to its own slice.
struct TFillItem {
  std::int32_t wire = 0;
  TFraction amount;
  bool satisfied = false;
};

// The fills of slice k are in list k.
class TFillLists {
 public:
  explicit TFillLists(std::int32_t columns) : lists_(static_cast<std::size_t>(columns)) {}

  void AddFill(std::int32_t column, std::int32_t wire, TFraction amount, bool satisfied) {
    lists_[static_cast<std::size_t>(column)].push_back({wire, amount, satisfied});
  }
  // The sum of the unsatisfied fills of that gap, and the sum of all of them.
  std::pair<TFraction, TFraction> SumFills(std::int32_t column, std::int32_t wire) const;

 private:
  std::vector<std::vector<TFillItem>> lists_;
};
