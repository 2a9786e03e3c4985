#pragma once

#include <string>

#include "rules/block_view.h"
#include "model/grid.h"

// The notation of a selected block, as if its columns were a term.
inline std::string BlockText(const TBlockView& block) {
  TGrid term;
  for (std::int32_t c = 0; c < block.ColumnCount(); ++c) term.AppendColumn(block.Column(c).Cells());
  return term.ToText();
}
