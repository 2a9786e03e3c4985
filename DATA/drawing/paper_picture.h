#pragma once

#include <cstdint>

#include "drawing/canvas.h"

class TGrid;
class TPaperCanvas;
class TSelection;

// One term in the paper style: laid out once on the paper canvas, cropped
// to its ink and a margin, drawn wherever a caller places it. Sizes are in
// the paper canvas's pixels (1/kLayoutScale of a layout unit). The grid
// and the canvas must outlive the picture.
class TPaperPicture {
 public:
  // Lays the grid out afresh on the canvas; compact: with CompactLayout,
  // where that saves a quarter of the height or more. shaded: the cells to
  // lay the style's shade under, or none.
  TPaperPicture(TPaperCanvas& canvas, TGrid& grid, const TSelection* shaded, bool compact = false);

  std::int32_t Width() const { return bounds_.Width(); }
  std::int32_t Height() const { return bounds_.Height(); }
  // With its top-left corner at `at` of target.
  void Draw(TCanvas& target, TPoint at) const;

 private:
  void Paint() const;

  TPaperCanvas& canvas_;
  const TGrid& grid_;
  const TSelection* shaded_;
  TRect rect_;    // where the whole layout lands
  TRect bounds_;  // the ink with its margin; empty for an empty term
};
