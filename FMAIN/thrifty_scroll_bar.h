#pragma once

#include <QRect>
#include <QScrollBar>
#include <QStyle>

// A scroll bar that repaints only what a change of its range, steps or
// value moves: the old and the new handle, and the arrows when the handle
// reaches or leaves an end. Across a window-wide bar over a long line,
// every keystroke changes the range by a character, and the handle moves
// by a pixel or not at all.
class TThriftyScrollBar : public QScrollBar {
 public:
  TThriftyScrollBar(Qt::Orientation orientation, QWidget* parent);

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the bar shows, as far as a change of range, steps or value goes.
  struct TShown {
    QRect handle;
    bool enabled = false;
    bool atStart = false;
    bool atEnd = false;
    bool operator==(const TShown&) const = default;
  };
  TShown Shown() const;
  QRect Part(QStyle::SubControl part) const;

  TShown painted_;  // as last painted
  bool drawingPart_ = false;  // rendering a part of the bar into a picture
};
