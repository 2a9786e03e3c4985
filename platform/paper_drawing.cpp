/*
 * Renders one paper drawing as an image, PNG, SVG, PDF or TikZ text. The first four go through
 * PaintPaper, which scales a painter and lets the drawing paint itself on a TQtCanvas; TikZ runs
 * the same paint function on a canvas that yields text. The drawing's size is in layout pixels,
 * and unitPoints, the length in points of kLayoutScale of them, sets the scale of the painted
 * forms. The byte functions return false when painting or encoding fails.
 */
#include "platform/paper_drawing.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include <cmath>

#include "drawing/layout.h"
#include "platform/picture_painting.h"
#include "platform/qt_canvas.h"
#include "platform/tikz_canvas.h"

namespace {

constexpr int kDotsPerInch = 96;
// 96 dots per 0.0254 metres is about 3779.5, rounded up.
constexpr int kDotsPerMeter = 3780;
constexpr double kPointsPerPixel = 72.0 / kDotsPerInch;

}  // namespace

double PointsPerPixel(double unitPoints) { return unitPoints / kLayoutScale; }

// Rounds up so that the last partial pixel is not cut off: at 0.3 points per layout pixel, 101 of
// them are 30.3 points, or 40.4 device pixels, giving 41.
std::int64_t DevicePixels(std::int64_t paperPixels, double unitPoints) {
  return static_cast<std::int64_t>(std::ceil(static_cast<double>(paperPixels) * PointsPerPixel(unitPoints) / kPointsPerPixel));
}

void PaintPaper(QPainter& painter, const TPaperDrawing& drawing, double unitPoints) {
  painter.save();
  const double scale = PointsPerPixel(unitPoints) / kPointsPerPixel;
  painter.scale(scale, scale);
  TQtCanvas canvas;
  canvas.SetPainter(&painter);
  canvas.SetLineWidth(drawing.stroke);
  // A label's control characters would draw as tofu, or break an SVG's XML.
  canvas.SetDropControlCharacters(true);
  drawing.paint(canvas);
  canvas.SetPainter(nullptr);
  painter.restore();
}

QImage PaperImage(const TPaperDrawing& drawing, double unitPoints) {
  // A QImage of size 0 is null, so an empty drawing gets one pixel.
  QImage image(static_cast<int>(std::max<std::int64_t>(1, DevicePixels(drawing.width, unitPoints))),
               static_cast<int>(std::max<std::int64_t>(1, DevicePixels(drawing.height, unitPoints))),
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  // A new QImage's pixels are uninitialised until filled.
  image.fill(Qt::white);
  QPainter painter;
  if (!painter.begin(&image)) return {};
  PaintPaper(painter, drawing, unitPoints);
  if (!painter.end()) return {};
  return image;
}

bool PaperPngBytes(const TPaperDrawing& drawing, double unitPoints, QByteArray& bytes) {
  const QImage image = PaperImage(drawing, unitPoints);
  QBuffer buffer(&bytes);
  return !image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
}

bool PaperSvgBytes(const TPaperDrawing& drawing, double unitPoints, QByteArray& bytes) {
  TSvgPicture picture(static_cast<int>(DevicePixels(drawing.width, unitPoints)),
                      static_cast<int>(DevicePixels(drawing.height, unitPoints)), kDotsPerInch);
  picture.title = QStringLiteral("Vantik2");
  picture.description = QStringLiteral("Drawn by Vantik2");
  return PaintSvgDocument(picture, [&](QPainter& painter) { PaintPaper(painter, drawing, unitPoints); }, bytes);
}

bool PaperPdfBytes(const TPaperDrawing& drawing, double unitPoints, const std::string& title, QByteArray& bytes) {
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QPdfWriter pdf(&buffer);
  // Makes the painter's unit 1/96 inch, the one PaintPaper scales for; another resolution would
  // change the drawing's size on the page.
  pdf.setResolution(kDotsPerInch);
  // The page keeps the fractions that DevicePixels rounds up.
  const QSizeF points(std::max(1.0, drawing.width * PointsPerPixel(unitPoints)),
                      std::max(1.0, drawing.height * PointsPerPixel(unitPoints)));
  // ExactMatch stops Qt from swapping in a standard paper size that is close.
  pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QString::fromStdString(title));
  pdf.setCreator(QStringLiteral("Vantik2"));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  PaintPaper(painter, drawing, unitPoints);
  // Ending the painter completes the PDF, so its result decides.
  return painter.end();
}

std::string PaperTikz(const TPaperDrawing& drawing, const TPaperStyle& style, TTexEngine engine) {
  TTikzCanvas canvas(drawing.width, drawing.height, TTikzPaper{&style, drawing.axis, engine});
  drawing.paint(canvas);
  return canvas.Picture();
}

std::string PaperTikzFile(const TPaperDrawing& drawing, const TPaperStyle& style) {
  // Styles are written ahead of the picture; the leading % makes the first line a comment to TeX.
  return std::string("% Needs ") + kPaperPreamble + ".\n" + PaperTikzStyles(style) + PaperTikz(drawing, style);
}
