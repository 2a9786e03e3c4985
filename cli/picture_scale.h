#pragma once

#include <cstdint>
#include <functional>

#include "drawing/drawn_size.h"

// The largest side of a picture that render writes, in pixels: at one pixel
// per unit, the largest term the windows draw.
inline constexpr std::int32_t kMaxPictureSide = kLargestDrawnSide;

// The pixels per layout unit that a picture is drawn at, for every style:
// `asked`, or where the picture would then pass kMaxPictureSide, the
// largest scale below it at which it does not, named on standard error;
// 0 after refusing a term that does not fit even at one pixel per unit.
// `sideAt` gives the picture's larger side at a scale and never shrinks as
// the scale grows.
std::int32_t PictureScale(std::int32_t asked, const std::function<std::int64_t(std::int32_t)>& sideAt);
