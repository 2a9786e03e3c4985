#include "FMAIN/smallest_text.h"

#include <algorithm>
#include <cstdlib>

// A size in points is as high as the canvas measures it.
void TSmallestTextProbe::SetFontSize(std::int32_t points) {
  measure_.SetFontSize(points);
  fontHeight_ = measure_.TextHeight("");
}

// A height of either sign asks for that many pixels.
void TSmallestTextProbe::SetFontHeight(std::int32_t pixels) {
  measure_.SetFontHeight(pixels);
  fontHeight_ = std::abs(pixels);
}

void TSmallestTextProbe::Written(std::string_view text) {
  if (text.empty()) return;
  smallest_ = smallest_ ? std::min(*smallest_, fontHeight_) : fontHeight_;
}
