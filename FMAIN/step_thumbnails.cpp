#include "FMAIN/step_thumbnails.h"

#include <algorithm>

#include "drawing/drawn_size.h"
#include "platform/picture_painting.h"

namespace {
// Enough for every row of a long list scrolled through at a few screens'
// worth of pictures; the cost is counted in kilobytes.
constexpr int kKilobytesKept = 32 * 1024;
constexpr int kMaxPixelsPerUnit = 16;
}  // namespace

TStepThumbnails::TStepThumbnails() : pictures_(kKilobytesKept) {}

QImage TStepThumbnails::Of(int step, const TGrid& term, const TTermColours& colours) {
  if (TooBigToLayOut(term)) return {};
  if (colours != colours_) {
    pictures_.clear();
    colours_ = colours;
  }
  if (const QImage* kept = pictures_.object(step)) return *kept;
  const QImage picture = TermPictureWithin(term, QSize(kWidth, kHeight), kMaxPixelsPerUnit, colours);
  // The cache takes the copy it is handed (the pixels are shared).
  pictures_.insert(step, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
  return picture;
}

void TStepThumbnails::ForgetFrom(int first) {
  for (int step : pictures_.keys())
    if (step >= first) pictures_.remove(step);
}
