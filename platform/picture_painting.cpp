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

bool PaintSvg(const TSvgPicture& picture, TQtCanvas& canvas, const TPictureDrawing& draw, QByteArray& svg) {
  QBuffer buffer(&svg);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(picture.width, picture.height));
  generator.setViewBox(QRect(0, 0, picture.width, picture.height));
  generator.setResolution(picture.dotsPerInch);
  if (picture.title) generator.setTitle(*picture.title);
  if (picture.description) generator.setDescription(*picture.description);
  return PaintPicture(generator, canvas, draw);
}
