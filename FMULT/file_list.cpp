#include "file_list.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>

#include "my_drag_object.h"

namespace {

const TMyDragObject* DragObjectOf(const QDropEvent* event, const QWidget* list) {
  if (event->source() != list) return nullptr;
  return qobject_cast<const TMyDragObject*>(event->mimeData());
}

}  // namespace

TFileList::TFileList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
}

void TFileList::startDrag(Qt::DropActions) {
  if (currentRow() < 0) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(new TMyDragObject(currentRow()));
  drag->exec(Qt::MoveAction);
}

void TFileList::dragEnterEvent(QDragEnterEvent* event) {
  if (DragObjectOf(event, this)) event->acceptProposedAction();
  else event->ignore();
}

void TFileList::dragMoveEvent(QDragMoveEvent* event) {
  if (DragObjectOf(event, this)) event->acceptProposedAction();
  else event->ignore();
}

void TFileList::dropEvent(QDropEvent* event) {
  const TMyDragObject* source = DragObjectOf(event, this);
  if (!source) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  if (onDragDrop) onDragDrop(*source, event->position().toPoint());
}
