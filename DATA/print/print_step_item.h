#pragma once

#include <optional>
#include <string>

#include "drawing/term_layout.h"
#include "print/print_item.h"
#include "print/print_target.h"
#include "model/step.h"

// Step `number`: its comment above (as printed, which for a lemma step is
// its lemma's title), its number over "=" on the left, and
// the picture of its term with the region the next rule rewrote
// highlighted. A step that fails its check has a cross beside its comment.
// The step belongs to its proof, which outlives the print job.
class TStepPrintItem : public TPrintItem {
 public:
  TStepPrintItem(TPrintTarget& printer, const TStep& step, std::string comment, std::int32_t number, bool elide,
                 bool isFirst, bool isLast, bool fails = false);
  void Draw(TCanvas& canvas) override;

 private:
  const TStep& step_;
  // Laid out on the canvas measured or drawn on last.
  std::optional<TTermLayout> layout_;
  std::int32_t textWidth_;
  std::int32_t lineHeight_;
  std::int32_t numberWidth_;
  std::int32_t numberHeight_;
  std::int32_t pictureWidth_ = 0;
  std::int32_t pictureHeight_ = 0;
  bool isFirst_;
  bool isLast_;
  bool fails_;
  std::string numberText_;
  std::string comment_;
};
