/*
 * Draws one term as PNG, SVG, PDF or TikZ. PictureFormatOf picks the format from the path;
 * WritePicture passes it to PictureBytes, which fills a byte array through the maker for that
 * format. All the makers share GridDrawing, so the formats differ in canvas and container but not
 * in what is drawn.
 */
#include "cli/picture_files.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>

#include "cli/dropped_note.h"
#include "files/file_extension.h"
#include "files/file_replace.h"
#include "drawing/term_layout.h"
#include "platform/picture_painting.h"
#include "platform/qt_canvas.h"
#include "platform/tikz_canvas.h"

namespace {

constexpr int kDotsPerInch = 96;
// 96 dots per inch in the unit QImage takes: 96 / 0.0254 is about 3779.5, rounded up.
constexpr int kDotsPerMeter = 3780;

// A picture may have any number of pixels per layout unit, so its wires
// are placed by the exact ratio.
TPictureDrawing GridDrawing(const TPictureRequest& request) {
  // Holds the request by reference, so the returned drawing must be used while the request lives;
  // the callers here run it at once.
  return [&request](TCanvas& canvas) {
    const TTermLayout layout(*request.term, canvas);
    layout.Draw(canvas, request.rect, request.selection, request.spacing, TWireMapping::kExact);
  };
}

// Draws on a device through a canvas of its own.
bool PaintOn(QPaintDevice& device, const TPictureRequest& request) {
  TQtCanvas canvas;
  return PaintPicture(device, canvas, GridDrawing(request));
}

// Each format is drawn into memory; the file is written from there, so
// that every write is checked.
bool PngBytes(const TPictureRequest& request, QByteArray& bytes) {
  QImage image(request.width, request.height, QImage::Format_ARGB32_Premultiplied);
  // QImage is null when the size is not positive or its memory cannot be had.
  if (image.isNull()) return false;
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  // A new QImage has undefined pixels, so the background must be filled before painting.
  image.fill(Qt::white);
  QBuffer buffer(&bytes);
  // The order matters: the image is painted first and encoded only if that succeeded.
  return PaintOn(image, request) && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
}

bool SvgBytes(const TPictureRequest& request, QByteArray& bytes) {
  TSvgPicture svg(request.width, request.height, kDotsPerInch);
  // Qt writes the title and the description without escaping them, so
  // the term stays out of them.
  svg.title = QStringLiteral("Vantik2");
  svg.description = QStringLiteral("A term drawn by Vantik2");
  TQtCanvas canvas;
  return PaintSvg(svg, canvas, GridDrawing(request), bytes);
}

bool PdfBytes(const TPictureRequest& request, QByteArray& bytes) {
  QBuffer buffer(&bytes);
  // The writer sends its output to this buffer, so it must be open before painting starts.
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QPdfWriter pdf(&buffer);
  pdf.setResolution(kDotsPerInch);
  // A point is 1/72 inch: 960 pixels at 96 dpi are 10 inches, or 720 points.
  const QSizeF points(request.width * 72.0 / kDotsPerInch, request.height * 72.0 / kDotsPerInch);
  // ExactMatch keeps Qt from swapping the size for a standard page that is nearly the same.
  pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
  // Without margins the whole page can be painted, so its area matches the picture's.
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QString::fromStdString(request.title));
  pdf.setCreator(QStringLiteral("Vantik2"));
  return PaintOn(pdf, request);
}

bool TexBytes(const TPictureRequest& request, QByteArray& bytes) {
  TTikzCanvas canvas(request.width, request.height);
  GridDrawing(request)(canvas);
  bytes = QByteArray::fromStdString(canvas.Picture());
  return true;
}

bool PictureBytes(const TPictureRequest& request, TPictureFormat format, QByteArray& bytes) {
  switch (format) {
    case TPictureFormat::kPng: return PngBytes(request, bytes);
    case TPictureFormat::kSvg: return SvgBytes(request, bytes);
    case TPictureFormat::kPdf: return PdfBytes(request, bytes);
    case TPictureFormat::kTex: return TexBytes(request, bytes);
    case TPictureFormat::kUnknown: break;
  }
  return false;
}

}  // namespace

TPictureFormat PictureFormatOf(const std::string& path) {
  const std::string extension = LowerCaseExtension(path);
  if (extension == "png") return TPictureFormat::kPng;
  if (extension == "svg") return TPictureFormat::kSvg;
  if (extension == "pdf") return TPictureFormat::kPdf;
  if (extension == "tex") return TPictureFormat::kTex;
  return TPictureFormat::kUnknown;
}

TWriteResult WritePicture(const TPictureRequest& request, TPictureFormat format, const std::string& path) {
  return WriteDrawnBytes(path, [&](QByteArray& bytes) { return PictureBytes(request, format, bytes); });
}
