#include "unselected_picture.h"

#include <utility>

const QImage& TUnselectedPicture::Keep(Key key, QImage image) {
  key_ = std::move(key);
  image_ = std::move(image);
  return image_;
}
