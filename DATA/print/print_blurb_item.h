#pragma once

#include <string>

#include "print/print_item.h"
#include "print/print_target.h"
#include "model/step.h"

// "To show that": the first term "=" the last term, as wide as the page,
// ruled off below. The steps belong to their proof.
class TBlurbPrintItem : public TPrintItem {
 public:
  TBlurbPrintItem(TPrintTarget& printer, TStep& first, TStep& last);
  void Draw(TCanvas& canvas) override;

 private:
  TStep& first_;
  TStep& last_;
  std::int32_t textWidth_;
  std::int32_t textHeight_;
  std::int32_t equalsWidth_;
  std::int32_t equalsHeight_;
  std::int32_t firstWidth_ = 0;
  std::int32_t firstHeight_ = 0;
  std::int32_t lastWidth_ = 0;
  std::int32_t lastHeight_ = 0;
  std::string text_;
};
