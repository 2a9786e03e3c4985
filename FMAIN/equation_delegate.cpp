/*
 * Paints the rows of an equation list: a line of text with the name at the left and the title at
 * the right, and below it the two sides as pictures about an equals sign. paint finds the entry
 * behind a row, asks Picture for each side and hands the result to DrawWithin, which fits it to
 * the space the row has. Pictures are kept between paints under the entry's row and side, not
 * under the term, so a kept one holds good only while that row keeps its equation.
 */
#include "FMAIN/equation_delegate.h"

#include <QPainter>
#include <algorithm>

#include "drawing/drawn_size.h"
#include "FMAIN/equation_list_model.h"
#include "platform/picture_painting.h"

namespace {
constexpr int kPad = 4;
// The room each side's picture is made for; a narrower row draws it smaller.
constexpr QSize kSideBox(150, 56);
constexpr int kMaxPixelsPerUnit = 28;
// The cache's limit, in the same unit as the cost Picture gives each insert: 8192 kilobytes.
constexpr int kKilobytesKept = 8 * 1024;

// The picture kept to its shape within the room, centred in its height.
void DrawWithin(QPainter& painter, const QImage& picture, const QRect& room, Qt::Alignment side) {
  if (picture.isNull() || room.width() <= 0) return;
  QSize size = picture.size();
  // Only ever shrinks: a 150 by 56 picture in a room 100 wide becomes 100 by 37.
  if (size.width() > room.width() || size.height() > room.height()) size.scale(room.size(), Qt::KeepAspectRatio);
  // QRect::right() is the last pixel inside, hence the 1 added.
  const int left = side == Qt::AlignRight ? room.right() + 1 - size.width() : room.left();
  painter.drawImage(QRect(left, room.top() + (room.height() - size.height()) / 2, size.width(), size.height()),
                    picture);
}
}  // namespace

TEquationDelegate::TEquationDelegate(const TEquationListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), pictures_(kKilobytesKept) {}

QSize TEquationDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // Three pads: above the text, between text and pictures, and below; a text line of 16 gives 12 +
  // 16 + 56 = 84.
  return {kSideBox.width(), 3 * kPad + option.fontMetrics.height() + kSideBox.height()};
}

QImage TEquationDelegate::Picture(int row, int side, const TGrid& term) const {
  if (TooBigToLayOut(term) || term.ColumnCount() == 0) return {};
  // Two keys to an entry: row 3 has 6 and 7.
  const int key = 2 * row + side;
  if (const QImage* kept = pictures_.object(key)) return *kept;
  const QImage picture = TermPictureWithin(term, kSideBox, kMaxPixelsPerUnit);
  // The cache owns the copy and may delete it at once, so the local picture is returned. The cost
  // is at least 1, or tiny pictures would count for nothing.
  pictures_.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
  return picture;
}

void TEquationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  // The list shows the rows through its filter.
  const QVariant shownRow = index.data(TEquationListModel::kEntryRowRole);
  // The entry's own row, so that the picture keys don't shift as the filter changes.
  const int entryRow = shownRow.isValid() ? shownRow.toInt() : -1;
  const TEquationEntry* entry = model_.EntryAt(entryRow);
  if (!entry) return;
  painter->save();
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& palette = option.palette;
  if (selected) painter->fillRect(option.rect, palette.highlight());
  const QColor text = selected ? palette.highlightedText().color() : palette.text().color();
  painter->setFont(option.font);

  const QRect row = option.rect.adjusted(kPad, kPad, -kPad, -kPad);
  const int line = option.fontMetrics.height();
  // A pixel more than the text's advance, or eliding cuts it short.
  const int titleWidth = std::min(option.fontMetrics.horizontalAdvance(entry->title) + 2, row.width() / 2);
  const QRect title(row.right() + 1 - titleWidth, row.top(), titleWidth, line);
  const QRect name(row.left(), row.top(), row.width() - titleWidth - kPad, line);
  painter->setPen(text);
  painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                    option.fontMetrics.elidedText(entry->name, Qt::ElideRight, name.width()));
  painter->setPen(selected ? text : palette.placeholderText().color());
  painter->drawText(title, Qt::AlignRight | Qt::AlignVCenter,
                    option.fontMetrics.elidedText(entry->title, Qt::ElideRight, title.width()));

  if (entry->sides) {
    const QRect pictures(row.left(), row.top() + line + kPad, row.width(), kSideBox.height());
    const int equalsWidth = option.fontMetrics.horizontalAdvance(QStringLiteral(" = "));
    const int sideWidth = (pictures.width() - equalsWidth) / 2;
    const QRect left(pictures.left(), pictures.top(), sideWidth, pictures.height());
    const QRect equals(left.right() + 1, pictures.top(), equalsWidth, pictures.height());
    const QRect right(equals.right() + 1, pictures.top(), sideWidth, pictures.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Each side is pushed against the equals sign.
    DrawWithin(*painter, Picture(entryRow, 0, entry->sides->left), left, Qt::AlignRight);
    painter->setPen(text);
    painter->drawText(equals, Qt::AlignCenter, QStringLiteral("="));
    DrawWithin(*painter, Picture(entryRow, 1, entry->sides->right), right, Qt::AlignLeft);
  }
  painter->restore();
}
