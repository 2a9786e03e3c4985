#pragma once

#include <cstdint>
#include <span>

#include "model/cell_word.h"

// The cells of one column of a grid, top to bottom. Reading past the end
// gives 0 (ckNone), as a TVec does. Valid until the grid changes.
class TColumnView {
 public:
  TColumnView() = default;
  explicit TColumnView(std::span<const CellWord> cells) : cells_(cells) {}

  std::int32_t Count() const { return static_cast<std::int32_t>(cells_.size()); }
  CellWord Get(std::int32_t index) const {
    return index >= 0 && index < Count() ? cells_[static_cast<std::size_t>(index)] : 0;
  }
  std::span<const CellWord> Cells() const { return cells_; }

 private:
  std::span<const CellWord> cells_;
};
