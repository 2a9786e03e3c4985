/*
 * Paints the rows of the step list and gives their size. A paint reads the step, number, mark and
 * caption from the model by row, then takes the term's picture from the thumbnail store. The store
 * outlives single paints, and its callback repaints the viewport drawn in last. After a change of
 * steps the model must be updated before ForgetFrom, which passes on its row count.
 */
#include "FMAIN/step_list_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

#include "drawing/drawn_size.h"
#include "model/step.h"
#include "FMAIN/drawing_colours.h"
#include "FMAIN/step_list_model.h"
#include "FMAIN/step_mark_glyph.h"

namespace {
constexpr int kPad = 4;
constexpr int kPictureHeight = TStepThumbnails::kHeight;

int LineHeight(const QStyleOptionViewItem& option) { return option.fontMetrics.height(); }
}  // namespace

TStepListDelegate::TStepListDelegate(const TStepListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), thumbnails_([this] {
        // Null until the first paint and again once the viewport is destroyed, so a call at either
        // time does nothing.
        if (rows_) rows_->update();
      }) {}

void TStepListDelegate::ForgetFrom(int first) { thumbnails_.ForgetFrom(first, model_.rowCount()); }

QSize TStepListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // The three pads lie above the text line, between it and the picture, and below the picture;
  // paint divides the row the same way, so change both together.
  return {TStepThumbnails::kWidth / 2, 3 * kPad + LineHeight(option) + kPictureHeight};
}

void TStepListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const TStep* step = model_.StepAt(index.row());
  if (!step) return;
  if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) rows_ = view->viewport();
  painter->save();
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& palette = option.palette;
  if (selected) painter->fillRect(option.rect, palette.highlight());
  painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
  painter->setFont(option.font);

  const QRect row = option.rect.adjusted(kPad, kPad, -kPad, -kPad);
  const int line = LineHeight(option);
  const QString number = index.data(TStepListModel::kNumberRole).toString();
  // The same width in every row, whatever the number, keeps marks and captions in line.
  const int numberWidth = option.fontMetrics.horizontalAdvance(QStringLiteral("00000."));
  painter->drawText(QRect(row.left(), row.top(), numberWidth, line), Qt::AlignRight | Qt::AlignVCenter, number);

  const QRectF markSquare(row.left() + numberWidth + kPad, row.top() + 1, line - 2, line - 2);
  const auto mark = static_cast<TStepMark::Kind>(index.data(TStepListModel::kMarkRole).toInt());
  // The marks' colours stay readable on the highlight.
  if (selected && mark != TStepMark::Kind::kStart) painter->fillRect(markSquare.adjusted(-1, -1, 1, 1), Qt::white);
  DrawStepMark(*painter, markSquare, mark);

  const int captionLeft = static_cast<int>(markSquare.right()) + kPad;
  const QRect caption(captionLeft, row.top(), row.right() - captionLeft, line);
  painter->drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                    option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                  caption.width()));

  // The picture keeps its shape, made smaller where the row is narrower.
  const QImage picture = thumbnails_.Of(index.row(), *step->grid, ScreenTermColours(palette));
  const QRect room(captionLeft, row.top() + line + kPad, row.right() - captionLeft, kPictureHeight);
  // Tested before the picture, so a term too big gets words, while any other null picture leaves
  // the room blank.
  if (room.width() > 0 && TooBigToLayOut(*step->grid)) {
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("too big to draw"));
  } else if (!picture.isNull() && room.width() > 0) {
    QSize size = picture.size();
    // Only shrinks: in a room of 100 by 40, a picture of 200 by 40 becomes 100 by 20 and starts 10
    // pixels down.
    if (size.width() > room.width() || size.height() > room.height()) size.scale(room.size(), Qt::KeepAspectRatio);
    const QRect target(room.left(), room.top() + (room.height() - size.height()) / 2, size.width(), size.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, picture);
  }
  painter->restore();
}
