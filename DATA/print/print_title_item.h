#pragma once

#include <string>

#include "print/print_item.h"
#include "print/print_target.h"

// A title line in 14-point Arial on a white band as wide as the page.
class TTitlePrintItem : public TPrintItem {
 public:
  TTitlePrintItem(TPrintTarget& printer, std::string text);
  void Draw(TCanvas& canvas) override;

 private:
  std::string text_;
  std::int32_t textHeight_;
  std::int32_t textWidth_;
};
