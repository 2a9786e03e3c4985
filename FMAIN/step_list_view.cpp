#include "FMAIN/step_list_view.h"

void TStepListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
  // Past the list view's own handler, which lays out every row again.
  QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}
