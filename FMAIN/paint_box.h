#pragma once

#include <QWidget>
#include <functional>

// The drawing area of the editor. It only forwards its paint and mouse
// events; the editor decides what they mean.
class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  // The painter and the part of the box to paint.
  std::function<void(QPainter&, const QRect& exposed)> onPaint;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseDown;
  std::function<void(Qt::KeyboardModifiers, int x, int y)> onMouseMove;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y, QPoint global)> onMouseUp;
  std::function<void(int steps)> onWheel;
  // Ctrl+wheel: notches towards the user zoom in, at the pointer.
  std::function<void(int steps, QPoint at)> onZoomWheel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int wheelRemainder_ = 0;
  int zoomRemainder_ = 0;
};
