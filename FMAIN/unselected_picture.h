#pragma once

#include <QImage>
#include <string>

// The drawing without its highlight, kept while the term, the picture's
// size and the screen stay the same: a drag then repaints only the columns
// whose highlight changes. The term is named by its text, which together
// with the screen fixes its layout.
class TUnselectedPicture {
 public:
  struct Key {
    std::string term;
    int width = 0;
    int height = 0;
    qreal pixelRatio = 1;
    int dpiX = 0;
    int dpiY = 0;
    bool operator==(const Key&) const = default;
  };

  // The kept picture for key, or null.
  const QImage* Find(const Key& key) const { return !image_.isNull() && key == key_ ? &image_ : nullptr; }
  const QImage& Keep(Key key, QImage image);

 private:
  Key key_;
  QImage image_;
};
