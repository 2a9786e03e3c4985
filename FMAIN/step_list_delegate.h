#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

#include "FMAIN/step_thumbnails.h"

class TStepListModel;

// Draws a row of the step list: the step's number, its mark and caption on
// one line, the picture of its term below.
class TStepListDelegate : public QStyledItemDelegate {
 public:
  TStepListDelegate(const TStepListModel& model, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The steps from `first` on changed: their pictures are made again.
  void ForgetFrom(int first);

 private:
  const TStepListModel& model_;
  mutable QPointer<QWidget> rows_;  // the list drawn in last, shown again after typing
  mutable TStepThumbnails thumbnails_;  // filled as rows are drawn
};
