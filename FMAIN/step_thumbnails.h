#pragma once

#include <QCache>
#include <QImage>

class TGrid;

// Small pictures of the steps' terms, made when a row is first drawn and
// kept, within a bound, until the step changes.
class TStepThumbnails {
 public:
  // The room a picture is made for; the list draws it smaller when narrower.
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 40;

  TStepThumbnails();

  // None for a term too big to draw.
  QImage Of(int step, const TGrid& term);
  // The steps from `first` on changed.
  void ForgetFrom(int first);

 private:
  QCache<int, QImage> pictures_;
};
