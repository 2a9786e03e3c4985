#pragma once

#include "print/print_item.h"
#include "print/print_target.h"

// Vertical space of a number of 14-point lines, as wide as the page; with
// no lines it only ends the current row.
class TGapPrintItem : public TPrintItem {
 public:
  TGapPrintItem(TPrintTarget& printer, std::int32_t lines);

 private:
  std::int32_t gapHeight_;
  std::int32_t gapWidth_;
};
