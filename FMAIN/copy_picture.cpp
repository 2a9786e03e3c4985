// The shown step's picture on the clipboard, as SVG and as PNG in one
// entry, the selection included: the SVG at 20 units per layout unit, the
// PNG fine enough to paste into a document.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <algorithm>
#include <cmath>

#include "drawing/drawn_size.h"
#include "drawing/term_colours.h"
#include "FMAIN/paint_box.h"
#include "platform/picture_painting.h"
#include "FMAIN/drawing_view.h"
#include "platform/qt_canvas.h"
#include "session/proof_session.h"

namespace {
constexpr double kPictureUnitsPerLayoutUnit = 20.0;
// The PNG is the drawing as the screen shows it (or as the SVG, where the
// screen shows it smaller), at this many pixels for each one of the screen,
constexpr double kPixelsPerScreenPixel = 4.0;
// but with no side longer than the largest picture drawn, and no more
// pixels than a clipboard holds at ease (256 MB).
constexpr double kMostPicturePixels = 1 << 26;

// The units per layout unit a PNG is drawn at, and its pixels per unit.
struct TBitmapScale {
  int units = 1;
  double pixelRatio = 1;
};

// For a term of w by h layout units shown at `screen` units per layout
// unit on a screen of `devicePixelRatio`.
TBitmapScale BitmapScale(int w, int h, int screen, double devicePixelRatio) {
  const double most = std::min(static_cast<double>(kLargestDrawnSide) / std::max(w, h),
                               std::sqrt(kMostPicturePixels / w / h));  // pixels per layout unit
  TBitmapScale scale{std::max(screen, static_cast<int>(kPictureUnitsPerLayoutUnit)),
                     kPixelsPerScreenPixel * devicePixelRatio};
  if (scale.units * scale.pixelRatio <= most) return scale;
  scale.pixelRatio = most / scale.units;
  if (scale.pixelRatio >= 1) return scale;
  // Finer than a pixel per unit is not to be had: drawn smaller instead.
  return {std::max(1, static_cast<int>(most)), 1};
}
}  // namespace

void TDrawingView::CopyPicture() {
  const TTermLayout* layout = ShownLayout();
  if (!layout || TooBigToDraw(*layout, PaintCanvas())) return;
  const int w = layout->Width(PaintCanvas());
  const int h = layout->Height();
  if (w == 0 || h == 0) return;
  const int W = static_cast<int>(w * kPictureUnitsPerLayoutUnit);
  const int H = static_cast<int>(h * kPictureUnitsPerLayoutUnit);
  const TBitmapScale scale = BitmapScale(w, h, PixelsPerUnit(), PaintBox->devicePixelRatioF());

  // The picture uses the layout made for the paint box, so it is drawn
  // through the paint box's own canvas, in its units.
  const auto drawInto = [&](const TRect& rect) -> TPictureDrawing {
    return [&, rect](TCanvas& canvas) { layout->Draw(canvas, rect, session_.Selection(), false); };
  };
  QByteArray svg;
  PaintSvg(TSvgPicture(W, H, PaintBox->logicalDpiY()), *paintCanvas_, drawInto({0, 0, W, H}), svg);
  const int imageW = w * scale.units, imageH = h * scale.units;
  // Black on white whatever the screen shows, as the SVG is.
  QImage image = BlankPicture(imageW, imageH, scale.pixelRatio, kBlackOnWhite.background);
  PaintPicture(image, *paintCanvas_, drawInto({0, 0, imageW, imageH}));
  // Pasted, the PNG comes out as large as the SVG, only finer.
  const double finer = image.width() / (w * kPictureUnitsPerLayoutUnit);
  image.setDotsPerMeterX(qRound(image.dotsPerMeterX() * finer));
  image.setDotsPerMeterY(qRound(image.dotsPerMeterY() * finer));
  image.setDevicePixelRatio(1);
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), svg);
  data->setImageData(image);
  QApplication::clipboard()->setMimeData(data);
}
