#pragma once

#include <QListWidget>
#include <functional>

class TMyDragObject;

// The collection's list box: extended selection, and drags that carry a
// TMyDragObject and are dropped by the owner's landing rule.
class TFileList : public QListWidget {
  Q_OBJECT

 public:
  explicit TFileList(QWidget* parent);

  std::function<void(const TMyDragObject& source, QPoint at)> onDragDrop;

 protected:
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};
