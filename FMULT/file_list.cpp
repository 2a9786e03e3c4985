/*
 * Keeps a list box whose entries can be dragged only within itself, together with a count of the
 * rows that hold each text. The counts follow the model's insert, remove and reset signals, so
 * code that changes rows need not update them. A drag starts with the focused row's number, passes
 * the enter and move checks, and ends in onDragDrop; the list does not move the row itself.
 */
#include "FMULT/file_list.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <algorithm>
#include <vector>

#include "FMULT/my_drag_object.h"

namespace {

const TMyDragObject* DragObjectOf(const QDropEvent* event, const QWidget* list) {
  // A row number means something only in the list it came from; startDrag makes this list the
  // drag's source, so drags from elsewhere yield null.
  if (event->source() != list) return nullptr;
  return qobject_cast<const TMyDragObject*>(event->mimeData());
}

}  // namespace

TFileList::TFileList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  // A mark is no taller than the entry's text, so marked entries keep the
  // list's row height.
  const int markSide = fontMetrics().height();
  setIconSize(QSize(markSide, markSide));
  setDragDropMode(QAbstractItemView::DragDrop);
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { Count(first, last, 1); });
  // Counted before the removal, while item(row) can still give the text of the entries that go.
  connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) { Count(first, last, -1); });
  // clear() resets the model without signalling single rows, so the counts are dropped as a whole.
  connect(model(), &QAbstractItemModel::modelReset, this, [this] { listed_.clear(); });
}

// The list box frees its entries after this part of it is gone.
TFileList::~TFileList() { model()->disconnect(this); }

void TFileList::Count(int first, int last, int by) {
  for (int row = first; row <= last; ++row) {
    const QString text = item(row)->text();
    int& n = listed_[text];
    n += by;
    // Lists() tests for the key and not its number, so a text must leave the table at zero. Two
    // breaks count 2; removing one leaves 1 and "-" is still found.
    if (n <= 0) listed_.remove(text);
  }
}

// Taking entries out one by one moves every later entry each time; the
// list is rebuilt from the kept entries instead.
void TFileList::RemoveSelected() {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return;
  std::vector<bool> goes(static_cast<std::size_t>(count()), false);
  for (const QModelIndex& index : selected) goes[static_cast<std::size_t>(index.row())] = true;
  const int focused = currentRow();
  QStringList kept;
  int focusedAfter = 0;
  for (int row = 0; row < count(); ++row) {
    // The kept rows so far give the new index. With rows 0 to 4, rows 1 and 2 selected and 2
    // focused, this gives 1, which is where old row 3 ends up.
    if (row == focused) focusedAfter = static_cast<int>(kept.size());
    if (!goes[static_cast<std::size_t>(row)]) kept << item(row)->text();
  }
  clear();
  addItems(kept);
  // When nothing after the focused entry is kept, the index equals the kept count and is pulled
  // back to the last row. NoUpdate moves the focus without selecting.
  if (focused >= 0 && !kept.isEmpty())
    setCurrentRow(std::min(focusedAfter, static_cast<int>(kept.size()) - 1), QItemSelectionModel::NoUpdate);
}

// The base version is not called, since it would remove the selected rows itself after a move.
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
