#pragma once

#include <optional>

// How large the editor draws a term. The first view fits the term into the
// window, as it always has; a chosen zoom fixes the pixels per layout unit,
// and the drawing scrolls when it is larger than the view.
class TViewZoom {
 public:
  // Below this a wire's label and its crossings cannot be told apart.
  static constexpr int kReadableUnit = 8;
  static constexpr int kSmallestUnit = 2;
  static constexpr int kLargestUnit = 400;

  // The view fits the term as the window always has.
  bool IsFitted() const { return !pixelsPerUnit_; }
  // The chosen pixels per unit; none while fitted.
  std::optional<int> PixelsPerUnit() const { return pixelsPerUnit_; }

  // One step larger or smaller than `shown`, the pixels per unit now shown.
  void ZoomIn(int shown);
  void ZoomOut(int shown);
  // The term's width (in units) across `available` pixels, but never so
  // small that it cannot be read: a wider term scrolls instead.
  void FitWidth(int available, int termWidth);
  void ActualSize() { pixelsPerUnit_.reset(); }

 private:
  std::optional<int> pixelsPerUnit_;
};
