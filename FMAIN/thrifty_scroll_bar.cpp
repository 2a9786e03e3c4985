#include "FMAIN/thrifty_scroll_bar.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {
// How far a style draws about the handle's edge.
constexpr int kEdge = 3;
}  // namespace

TThriftyScrollBar::TThriftyScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

QRect TThriftyScrollBar::Part(QStyle::SubControl part) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

TThriftyScrollBar::TShown TThriftyScrollBar::Shown() const {
  return {Part(QStyle::SC_ScrollBarSlider), minimum() != maximum(), value() == minimum(), value() == maximum()};
}

void TThriftyScrollBar::sliderChange(SliderChange change) {
  // A transient bar flashes on a change; that is the style's to do.
  if ((change != SliderRangeChange && change != SliderStepsChange && change != SliderValueChange) ||
      style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this))
    return QScrollBar::sliderChange(change);
  const TShown now = Shown();
  if (now == painted_) return;
  if (now.enabled != painted_.enabled) return update();
  // The arrows grey at the ends; while the text grows, the value may leave
  // the end for a moment before the cursor brings it back.
  if (now.atStart != painted_.atStart) update(Part(QStyle::SC_ScrollBarSubLine));
  if (now.atEnd != painted_.atEnd) update(Part(QStyle::SC_ScrollBarAddLine));
  // Along its length the handle is drawn the same: only its moved ends
  // change, with the outline and shadow about them.
  for (const QRect& moved : QRegion(painted_.handle).xored(QRegion(now.handle)))
    update(moved.adjusted(-kEdge, -kEdge, kEdge, kEdge));
  painted_ = now;
}

void TThriftyScrollBar::paintEvent(QPaintEvent* event) {
  painted_ = Shown();
  if (drawingPart_ || event->rect() == rect()) return QScrollBar::paintEvent(event);
  // The style draws the bar's lines the whole length of the bar; on a
  // picture the size of each part they stop at its edges.
  const qreal ratio = devicePixelRatio();
  QPainter painter(this);
  for (const QRect& part : event->region()) {
    QImage picture((QSizeF(part.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    drawingPart_ = true;
    render(&picture, QPoint(), QRegion(part), {});
    drawingPart_ = false;
    painter.drawImage(part.topLeft(), picture);
  }
}
