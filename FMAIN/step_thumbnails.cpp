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

TStepThumbnails::TStepThumbnails(std::function<void()> redraw)
    : pictures_(kKilobytesKept), redraw_(std::move(redraw)) {
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMs);
  pause_.callOnTimeout([this] { TypingPaused(); });
}

QImage TStepThumbnails::Of(int step, const TGrid& term, const TTermColours& colours) {
  if (TooBigToLayOut(term)) return {};
  if (colours != colours_) {
    pictures_.clear();
    typedOver_.clear();
    colours_ = colours;
  }
  if (const QImage* kept = pictures_.object(step)) return *kept;
  if (const auto typed = typedOver_.constFind(step); typed != typedOver_.cend()) return *typed;
  const QImage picture = TermPictureWithin(term, QSize(kWidth, kHeight), kMaxPixelsPerUnit, colours);
  // The cache takes the copy it is handed (the pixels are shared).
  pictures_.insert(step, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
  return picture;
}

void TStepThumbnails::ForgetFrom(int first, int rows) {
  const bool typing = rows == rows_;
  rows_ = rows;
  if (!typing) typedOver_.clear();
  for (int step : pictures_.keys()) {
    if (step < first) continue;
    if (typing) typedOver_.insert(step, *pictures_.object(step));
    pictures_.remove(step);
  }
  if (typedOver_.isEmpty())
    pause_.stop();
  else
    pause_.start();
}

void TStepThumbnails::TypingPaused() {
  typedOver_.clear();
  if (redraw_) redraw_();
}
