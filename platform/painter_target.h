#pragma once

#include <QPainter>

#include "platform/qt_canvas.h"

// Points a canvas at a painter for as long as this lives, then back at
// the painter it had. The canvas stays the same object (the paint box's
// own, say), so grids laid out on it keep their layout.
class TPainterTarget {
 public:
  TPainterTarget(TQtCanvas& canvas, QPainter& painter) : canvas_(canvas), previous_(canvas.Painter()) {
    canvas_.SetPainter(&painter);
  }
  ~TPainterTarget() { canvas_.SetPainter(previous_); }
  TPainterTarget(const TPainterTarget&) = delete;
  TPainterTarget& operator=(const TPainterTarget&) = delete;

 private:
  TQtCanvas& canvas_;
  QPainter* previous_;
};
