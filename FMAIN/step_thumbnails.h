#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QTimer>
#include <functional>

#include "drawing/term_colours.h"

class TGrid;

// Small pictures of the steps' terms, made when a row is first drawn and
// kept, within a bound, until the step or the colours change. While a step
// is being typed its row keeps the picture it had, and the new one is made
// once the typing pauses: a wide term is not drawn again at every key.
class TStepThumbnails {
 public:
  // The room a picture is made for; the list draws it smaller when narrower.
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 40;
  // How long the typing must rest before the pictures are made again.
  static constexpr int kPauseMs = 300;

  // `redraw` shows the rows again once the typing has paused.
  explicit TStepThumbnails(std::function<void()> redraw = {});

  // None for a term too big to draw.
  QImage Of(int step, const TGrid& term, const TTermColours& colours);
  // The steps from `first` on changed, the list now `rows` long. A change
  // that leaves the list as long (typing) keeps the old pictures showing
  // until the pause; one that adds or takes steps makes them at once.
  void ForgetFrom(int first, int rows);

 private:
  void TypingPaused();

  QCache<int, QImage> pictures_;
  QHash<int, QImage> typedOver_;  // shown until the pause, by step
  TTermColours colours_ = kBlackOnWhite;  // of every kept picture
  int rows_ = -1;  // the list's length at the last change
  QTimer pause_;
  std::function<void()> redraw_;
};
