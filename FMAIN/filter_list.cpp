/*
 * Narrows the caller's rows to those that match the typed words. A change in the box goes through
 * FilterChanged to the proxy's words, and the first row left becomes current. The view works in
 * proxy rows, while row numbers handed out are mapped back to the caller's model. Keys of both the
 * box and the list pass through eventFilter first.
 */
#include "FMAIN/filter_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

// Keeps the rows whose text holds every word of the filter.
class TWordFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void SetWords(const QString& text) {
    // "ab  cd" gives the two words "ab" and "cd"; a row "xcd Ab" holds both and stays, as order
    // and case do not count. An empty text gives no words, and then every row is kept.
    words_ = text.split(u' ', Qt::SkipEmptyParts);
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    QString text = index.data(TFilterList::kFilterTextRole).toString();
    // A model without the filter role answers with an invalid value, which reads as an empty
    // string.
    if (text.isEmpty()) text = index.data(Qt::DisplayRole).toString();
    for (const QString& word : words_)
      if (!text.contains(word, Qt::CaseInsensitive)) return false;
    return true;
  }

 private:
  QStringList words_;
};

TFilterList::TFilterList(QWidget* parent) : QWidget(parent) {
  box_ = new QLineEdit(this);
  box_->setObjectName(QStringLiteral("FilterBox"));
  box_->setPlaceholderText(QStringLiteral("Type to filter"));
  box_->setClearButtonEnabled(true);
  list_ = new QListView(this);
  list_->setObjectName(QStringLiteral("FilterList"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  filter_ = new TWordFilter(this);
  list_->setModel(filter_);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(box_);
  column->addWidget(list_, 1);

  box_->installEventFilter(this);
  list_->installEventFilter(this);
  connect(box_, &QLineEdit::textChanged, this, &TFilterList::FilterChanged);
  connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex&) { ChooseCurrent(); });
}

void TFilterList::SetRows(QAbstractItemModel* rows) {
  filter_->setSourceModel(rows);
  MakeFirstRowCurrent();
}

void TFilterList::Restart() {
  // Clearing an already empty box sends no textChanged, so the steps of FilterChanged are done
  // here as well.
  box_->clear();
  filter_->SetWords({});
  MakeFirstRowCurrent();
}

QList<int> TFilterList::ShownRows() const {
  QList<int> rows;
  // With source rows 2 and 5 left by the filter, proxy rows 0 and 1 give 2 and 5.
  for (int row = 0; row < filter_->rowCount(); ++row) rows << filter_->mapToSource(filter_->index(row, 0)).row();
  return rows;
}

int TFilterList::CurrentRow() const {
  const QModelIndex current = list_->currentIndex();
  return current.isValid() ? filter_->mapToSource(current).row() : -1;
}

void TFilterList::FilterChanged(const QString& text) {
  filter_->SetWords(text);
  MakeFirstRowCurrent();
}

void TFilterList::MakeFirstRowCurrent() {
  // With no row left the index is invalid; setting it clears the current row, and CurrentRow then
  // gives -1.
  const QModelIndex first = filter_->index(0, 0);
  list_->setCurrentIndex(first);
  if (first.isValid()) list_->scrollTo(first);
}

void TFilterList::ChooseCurrent() {
  const int row = CurrentRow();
  if (row >= 0) emit RowChosen(row);
}

bool TFilterList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Return:
    // Taken even when no row is current, so the key goes no further than this widget.
    case Qt::Key_Enter: ChooseCurrent(); return true;
    case Qt::Key_Escape: emit Dismissed(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // The box has no use for them; the list moves.
      if (watched == box_) {
        // The event sent passes through this filter again, now with the list as watched, and so
        // falls through to the list's own handling.
        QApplication::sendEvent(list_, key);
        return true;
      }
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}
