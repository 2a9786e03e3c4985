#pragma once

#include <QCache>
#include <QImage>
#include <QStyledItemDelegate>

class TEquationListModel;
class TGrid;

// Draws a row of the Rules dock: the equation's name and title on one line,
// below them its two sides drawn with "=" between.
class TEquationDelegate : public QStyledItemDelegate {
 public:
  TEquationDelegate(const TEquationListModel& model, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The entries changed: their pictures are made again.
  void Forget() { pictures_.clear(); }

 private:
  QImage Picture(int row, int side, const TGrid& term) const;

  const TEquationListModel& model_;
  mutable QCache<int, QImage> pictures_;  // by row and side, filled as rows are drawn
};
