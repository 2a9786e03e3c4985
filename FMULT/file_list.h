#pragma once

#include <QHash>
#include <QListWidget>
#include <functional>

class TMyDragObject;

// The collection's list box: extended selection, and drags that carry a
// TMyDragObject and are dropped by the owner's landing rule.
class TFileList : public QListWidget {
  Q_OBJECT

 public:
  explicit TFileList(QWidget* parent);
  ~TFileList() override;

  // Whether some entry holds exactly this text; as fast for a long list
  // as for a short one.
  bool Lists(const QString& text) const { return listed_.contains(text); }
  // Removes the selected entries in one pass; the focus moves to the entry
  // that followed the focused one when that one goes.
  void RemoveSelected();

  std::function<void(const TMyDragObject& source, QPoint at)> onDragDrop;

 protected:
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Count(int first, int last, int by);

  // How many entries hold each text, kept by the model's own signals so
  // that every way of adding and removing entries keeps it true.
  QHash<QString, int> listed_;
};
