#pragma once

#include <QListView>

// The step list's view. Its rows are all as high as the next, so a change
// of what a row shows (its mark as the check goes on) never moves a row:
// the rows changed are painted again, and the rows are not laid out anew,
// which a plain list view does over every row of a long proof each time.
class TStepListView : public QListView {
 public:
  explicit TStepListView(QWidget* parent) : QListView(parent) {}

 protected:
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;
};
