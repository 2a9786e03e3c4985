#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "drawing/term_colours.h"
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
  const QImage& Keep(Key key, QImage image);

 private:
  Key key_;
  QImage image_;
};
