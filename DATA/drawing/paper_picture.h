#pragma once

#include <cstdint>

#include "drawing/canvas.h"
#include "drawing/term_layout.h"

class TPaperCanvas;
class TSelection;

// One term in the paper style: laid out once on the paper canvas, cropped
// to its ink and a margin, drawn wherever a caller places it. Sizes are in
// the paper canvas's pixels (1/kLayoutScale of a layout unit). The canvas
// and the shaded cells must outlive the picture.
class TPaperPicture {
 public:
  // Lays the term out on the canvas; compact: compacted (TTermLayout::Compact),
  // where that saves a quarter of the height or more. shaded: the cells to
  // lay the style's shade under, or none.
  TPaperPicture(TPaperCanvas& canvas, const TGrid& term, const TSelection* shaded, bool compact = false);

  std::int32_t Width() const { return bounds_.Width(); }
  std::int32_t Height() const { return bounds_.Height(); }
  // The middle of the term's wires, from the picture's top: where the "="
  // beside it and the baseline's axis lie.
  std::int32_t Axis() const;
  // With its top-left corner at `at` of target.
  void Draw(TCanvas& target, TPoint at) const;

 private:
  void Paint() const;
  void PaintTerm() const;

  TPaperCanvas& canvas_;
  TTermLayout layout_;
  const TSelection* shaded_;
  TRect rect_;    // where the whole layout lands
  TRect bounds_;  // the ink with its margin; empty for an empty term
};
