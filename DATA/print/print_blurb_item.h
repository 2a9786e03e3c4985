#pragma once

#include <optional>
#include <string>

#include "drawing/term_layout.h"
#include "print/print_item.h"
#include "print/print_target.h"
#include "model/step.h"

// "To show that": the first term "=" the last term, as wide as the page,
// ruled off below. The steps belong to their proof.
class TBlurbPrintItem : public TPrintItem {
 public:
  TBlurbPrintItem(TPrintTarget& printer, const TStep& first, const TStep& last);
  void Draw(TCanvas& canvas) override;

 private:
  const TStep& first_;
  const TStep& last_;
  // Laid out on the canvas measured or drawn on last.
  std::optional<TTermLayout> firstLayout_;
  std::optional<TTermLayout> lastLayout_;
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
