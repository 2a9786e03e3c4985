#include "FMAIN/unselected_picture.h"

#include <utility>

const QImage& TUnselectedPicture::Keep(Key key, QImage image, TDrawnTerm drawn) {
  // Picture, key and drawing are replaced together, so Find and the Kept accessors describe one
  // and the same picture.
  key_ = std::move(key);
  image_ = std::move(image);
  drawn_ = std::move(drawn);
  return image_;
}

std::vector<std::uint32_t> TUnselectedPicture::ShadedCells(const TSelection* changed) {
  if (!changed) return {};
  // The first column leads, so equal spans starting elsewhere give different keys.
  std::vector<std::uint32_t> cells{static_cast<std::uint32_t>(changed->firstColumn)};
  cells.insert(cells.end(), changed->Values().begin(), changed->Values().end());
  return cells;
}
