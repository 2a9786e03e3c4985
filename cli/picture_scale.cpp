#include "cli/picture_scale.h"

#include <iostream>

#include "cli/arguments.h"

namespace {

// `asked`, or the largest scale below it that fits; 0 when none does.
std::int32_t FittingScale(std::int32_t asked, const std::function<std::int64_t(std::int32_t)>& sideAt) {
  const auto fits = [&](std::int32_t scale) { return sideAt(scale) <= kMaxPictureSide; };
  if (fits(asked)) return asked;
  if (asked <= 1 || !fits(1)) return 0;
  // 1 fits and `asked` does not: halve the range between them.
  std::int32_t fitting = 1, tooLarge = asked;
  while (tooLarge - fitting > 1) {
    const std::int32_t middle = fitting + (tooLarge - fitting) / 2;
    (fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

}  // namespace

std::int32_t PictureScale(std::int32_t asked, const std::function<std::int64_t(std::int32_t)>& sideAt) {
  const std::int32_t scale = FittingScale(asked, sideAt);
  if (scale == 0)
    Fail(kTooBigToDrawText);
  else if (scale < asked)
    std::cerr << "vantik2-cli: drawn at " << scale << " pixels per unit, not " << asked << ": a picture is at most "
              << kMaxPictureSide << " pixels on a side\n";
  return scale;
}
