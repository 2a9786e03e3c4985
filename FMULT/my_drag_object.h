#pragma once

#include <QMimeData>

// What a drag within the collection list carries: the entry being dragged.
class TMyDragObject : public QMimeData {
  Q_OBJECT

 public:
  explicit TMyDragObject(int index) : itemIndex(index) {}

  int itemIndex;
};
