// The shown step's picture on the clipboard, as SVG and as PNG in one
// entry, at 20 units per layout unit, the selection included.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include "paint_box.h"
#include "painter_target.h"
#include "single_form.h"

namespace {
constexpr double kPictureUnitsPerLayoutUnit = 20.0;
}  // namespace

void TSingleForm::CopyPicture() {
  TGrid* grid = CurrentGrid();
  if (!grid) return;
  EnsureCurrentLayout();
  const int w = grid->Width(PaintCanvas());
  const int h = grid->Height();
  if (w == 0 || h == 0) return;
  const int W = static_cast<int>(w * kPictureUnitsPerLayoutUnit);
  const int H = static_cast<int>(h * kPictureUnitsPerLayoutUnit);
  const TRect rect{0, 0, W, H};

  // The picture uses the layout made for the paint box, so it is drawn
  // through the paint box's own canvas.
  QByteArray svg;
  {
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(W, H));
    generator.setViewBox(QRect(0, 0, W, H));
    generator.setResolution(PaintBox->logicalDpiY());
    QPainter painter(&generator);
    const TPainterTarget target(*paintCanvas_, painter);
    grid->Draw(PaintCanvas(), rect, currentSelection_.get(), false);
  }
  QImage image = BlankPicture(W, H);
  {
    QPainter painter(&image);
    const TPainterTarget target(*paintCanvas_, painter);
    grid->Draw(PaintCanvas(), rect, currentSelection_.get(), false);
  }
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), svg);
  data->setImageData(image);
  QApplication::clipboard()->setMimeData(data);
}
