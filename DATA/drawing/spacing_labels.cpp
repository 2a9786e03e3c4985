/*
 * Writes gap fractions as text and finds a slice's widest one.
 */
#include "drawing/spacing_labels.h"

#include <algorithm>

#include "drawing/canvas.h"

std::string SpacingLabel(CellWord entry) {
  return std::to_string(FractionNumerator(entry)) + "/" + std::to_string(FractionDenominator(entry));
}

std::int32_t WidestSpacingLabel(TCanvas& canvas, const TVec* slice) {
  // Set before the slice is checked, so a missing slice leaves this font too.
  canvas.SetFont(kSpacingFont, kSpacingSize);
  std::int32_t widest = 0;
  if (!slice) return widest;
  for (std::int32_t i = 0; i < slice->Count(); ++i)
    widest = std::max(widest, canvas.TextWidth(SpacingLabel(slice->Get(i))));
  return widest;
}
