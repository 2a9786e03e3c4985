#pragma once

#include <QWidget>

class QAbstractItemModel;
class QLineEdit;
class QListView;
class TWordFilter;

// A list that typing filters: a box above the list, where every word typed
// must appear in a row's text, in any case, for the row to stay. From the
// box, Up, Down and the page keys move in the list; Return (in the box or
// the list) or a double click chooses the current row, and Esc asks to be
// dismissed. The rows are the caller's model; a row is matched by its
// kFilterTextRole text where it has one, else by its display text.
class TFilterList : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFilterTextRole = Qt::UserRole + 64;

  explicit TFilterList(QWidget* parent);

  // The rows; the model stays the caller's.
  void SetRows(QAbstractItemModel* rows);
  QLineEdit* FilterBox() const { return box_; }
  QListView* List() const { return list_; }
  // An empty filter and the first row current.
  void Restart();
  // The rows the filter leaves, in the caller's numbering, top to bottom.
  QList<int> ShownRows() const;
  // The caller's number of the current row; -1 for none.
  int CurrentRow() const;

 signals:
  void RowChosen(int row);
  void Dismissed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FilterChanged(const QString& text);
  void MakeFirstRowCurrent();
  void ChooseCurrent();

  QLineEdit* box_ = nullptr;
  QListView* list_ = nullptr;
  TWordFilter* filter_ = nullptr;  // Qt's child of this widget
};
