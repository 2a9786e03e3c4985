#pragma once

#include <QCache>
#include <QImage>

#include "drawing/term_colours.h"

class TGrid;

// Small pictures of the steps' terms, made when a row is first drawn and
// kept, within a bound, until the step or the colours change.
class TStepThumbnails {
 public:
  // The room a picture is made for; the list draws it smaller when narrower.
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 40;

  TStepThumbnails();

  // None for a term too big to draw.
  QImage Of(int step, const TGrid& term, const TTermColours& colours);
  // The steps from `first` on changed.
  void ForgetFrom(int first);

 private:
  QCache<int, QImage> pictures_;
  TTermColours colours_ = kBlackOnWhite;  // of every kept picture
};
