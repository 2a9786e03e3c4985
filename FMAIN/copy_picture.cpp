// The shown step's picture on the clipboard, as SVG and as PNG in one
// entry, at 20 units per layout unit, the selection included.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "drawing/drawn_size.h"
#include "FMAIN/paint_box.h"
#include "platform/picture_painting.h"
#include "FMAIN/drawing_view.h"
#include "platform/qt_canvas.h"
#include "session/proof_session.h"

namespace {
constexpr double kPictureUnitsPerLayoutUnit = 20.0;
}  // namespace

void TDrawingView::CopyPicture() {
  const TTermLayout* layout = ShownLayout();
  if (!layout || TooBigToDraw(*layout, PaintCanvas())) return;
  const int w = layout->Width(PaintCanvas());
  const int h = layout->Height();
  if (w == 0 || h == 0) return;
  const int W = static_cast<int>(w * kPictureUnitsPerLayoutUnit);
  const int H = static_cast<int>(h * kPictureUnitsPerLayoutUnit);
  const TRect rect{0, 0, W, H};

  // The picture uses the layout made for the paint box, so it is drawn
  // through the paint box's own canvas.
  const TPictureDrawing draw = [&](TCanvas& canvas) { layout->Draw(canvas, rect, session_.Selection(), false); };
  QByteArray svg;
  PaintSvg(TSvgPicture(W, H, PaintBox->logicalDpiY()), *paintCanvas_, draw, svg);
  QImage image = BlankPicture(W, H);
  PaintPicture(image, *paintCanvas_, draw);
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), svg);
  data->setImageData(image);
  QApplication::clipboard()->setMimeData(data);
}
