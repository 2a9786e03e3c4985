#include "picture_painting.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "painter_target.h"
#include "qt_canvas.h"

bool PaintPicture(QPaintDevice& device, TQtCanvas& canvas, const TPictureDrawing& draw) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  {
    const TPainterTarget target(canvas, painter);
    draw(canvas);
  }
  return painter.end();
}

namespace {

// Opens an SVG generator on the bytes and hands it to paint.
bool WriteSvg(const TSvgPicture& picture, QByteArray& svg, const std::function<bool(QSvgGenerator&)>& paint) {
  QBuffer buffer(&svg);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(picture.width, picture.height));
  generator.setViewBox(QRect(0, 0, picture.width, picture.height));
  generator.setResolution(picture.dotsPerInch);
  if (picture.title) generator.setTitle(*picture.title);
  if (picture.description) generator.setDescription(*picture.description);
  return paint(generator);
}

}  // namespace

bool PaintSvgDocument(const TSvgPicture& picture, const std::function<void(QPainter& painter)>& paint,
                      QByteArray& svg) {
  return WriteSvg(picture, svg, [&](QSvgGenerator& generator) {
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    paint(painter);
    return painter.end();
  });
}

bool PaintSvg(const TSvgPicture& picture, TQtCanvas& canvas, const TPictureDrawing& draw, QByteArray& svg) {
  return WriteSvg(picture, svg, [&](QSvgGenerator& generator) { return PaintPicture(generator, canvas, draw); });
}
