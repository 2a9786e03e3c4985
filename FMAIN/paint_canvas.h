#pragma once

#include <memory>

#include "canvas.h"

class QPainter;
class QWidget;

// The paint box's one canvas. It lives as long as the paint box, so that
// grids laid out on it keep their layout across repaints; each paint
// points it at the painter of the moment.
class TPaintCanvas {
 public:
  explicit TPaintCanvas(QWidget* screen);
  ~TPaintCanvas();
  TPaintCanvas(const TPaintCanvas&) = delete;
  TPaintCanvas& operator=(const TPaintCanvas&) = delete;

  TCanvas& Canvas();

  // Draws through painter while it lives; measuring goes on without one.
  class Target {
   public:
    Target(TPaintCanvas& canvas, QPainter& painter);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

   private:
    TPaintCanvas& canvas_;
  };

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
