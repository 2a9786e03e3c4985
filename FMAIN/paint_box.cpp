/*
 * Turns Qt's event handlers into calls of optional callbacks, with positions in the box's own
 * coordinates, and gathers wheel movement into whole steps first.
 */
#include "FMAIN/paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  // Qt does not erase the box before a paint, so onPaint has to cover the whole exposed part.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (onPaint) onPaint(painter, event->rect());
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (onMouseDown) onMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (onMouseMove) onMouseMove(event->modifiers(), p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (onMouseUp) onMouseUp(event->button(), event->modifiers(), p.x(), p.y(), event->globalPosition().toPoint());
}

// A wheel notch moves one step, like the navigator's arrows; with Ctrl
// held it zooms instead.
void TPaintBox::wheelEvent(QWheelEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    zoomRemainder_ += event->angleDelta().y();
    const int steps = zoomRemainder_ / 120;
    // Keeps the part of a notch for the next event: three turns of 50 add up to 150, which gives
    // one step and leaves 30. Backward turns leave a negative rest.
    zoomRemainder_ %= 120;
    if (steps != 0 && onZoomWheel) onZoomWheel(steps, event->position().toPoint());
    event->accept();
    return;
  }
  // Counted apart from the zoom, so a part notch made with Ctrl held never moves a step.
  wheelRemainder_ += event->angleDelta().y();
  const int steps = wheelRemainder_ / 120;
  wheelRemainder_ %= 120;
  if (steps != 0 && onWheel) onWheel(steps);
  event->accept();
}
