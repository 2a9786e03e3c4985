#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "drawing/term_colours.h"
#include "FMAIN/shared_columns.h"
#include "model/grid.h"
#include "model/region.h"

// The drawing without its highlight, kept while the term, the picture's
// size, the screen, the changed cells shaded in it and the colours stay
// the same: a drag then repaints only the columns whose highlight
// changes. The term together with the screen fixes its layout.
class TUnselectedPicture {
 public:
  struct Key {
    TGrid term;
    int width = 0;
    int height = 0;
    qreal pixelRatio = 1;
    int dpiX = 0;
    int dpiY = 0;
    std::vector<std::uint32_t> shadedCells;  // see ShadedCells
    TTermColours colours = kBlackOnWhite;
    bool operator==(const Key&) const = default;
  };

  // The changed cells shaded in a picture, as a key's part: the first
  // column, then the spans; empty for none.
  static std::vector<std::uint32_t> ShadedCells(const TSelection* changed);

  // The kept picture for key, or null.
  const QImage* Find(const Key& key) const { return !image_.isNull() && key == key_ ? &image_ : nullptr; }
  const QImage& Keep(Key key, QImage image, TDrawnTerm drawn);

  // The kept picture, its key and what it was drawn from, for a picture of
  // another term to take the columns the two share; null for none.
  const QImage* Kept() const { return image_.isNull() ? nullptr : &image_; }
  const Key& KeptKey() const { return key_; }
  const TDrawnTerm& KeptDrawing() const { return drawn_; }

 private:
  Key key_;
  QImage image_;
  TDrawnTerm drawn_;
};
