#include "picture_files.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "grid.h"
#include "qt_canvas.h"
#include "tikz_canvas.h"

namespace {

constexpr int kDotsPerInch = 96;
constexpr int kDotsPerMeter = 3780;

// A picture may have any number of pixels per layout unit, so its wires
// are placed by the exact ratio.
void DrawGrid(const TPictureRequest& request, TCanvas& canvas) {
  request.grid->EnsureLayout(canvas);
  request.grid->Draw(canvas, request.rect, request.selection, request.spacing, TWireMapping::kExact);
}

// Draws on a device through a canvas of its own.
bool PaintOn(QPaintDevice& device, const TPictureRequest& request) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  TQtCanvas canvas;
  canvas.SetPainter(&painter);
  DrawGrid(request, canvas);
  canvas.SetPainter(nullptr);
  return painter.end();
}

bool WritePng(const TPictureRequest& request, const std::string& path) {
  QImage image(request.width, request.height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return false;
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  image.fill(Qt::white);
  return PaintOn(image, request) && image.save(QString::fromStdString(path), "PNG");
}

bool WriteSvg(const TPictureRequest& request, const std::string& path) {
  QSvgGenerator svg;
  svg.setFileName(QString::fromStdString(path));
  svg.setSize(QSize(request.width, request.height));
  svg.setViewBox(QRect(0, 0, request.width, request.height));
  svg.setResolution(kDotsPerInch);
  // Qt writes the title and the description without escaping them, so
  // the term stays out of them.
  svg.setTitle(QStringLiteral("Vantik2"));
  svg.setDescription(QStringLiteral("A term drawn by Vantik2"));
  return PaintOn(svg, request);
}

bool WritePdf(const TPictureRequest& request, const std::string& path) {
  QPdfWriter pdf(QString::fromStdString(path));
  pdf.setResolution(kDotsPerInch);
  const QSizeF points(request.width * 72.0 / kDotsPerInch, request.height * 72.0 / kDotsPerInch);
  pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QString::fromStdString(request.title));
  pdf.setCreator(QStringLiteral("Vantik2"));
  return PaintOn(pdf, request);
}

bool WriteTex(const TPictureRequest& request, const std::string& path) {
  TTikzCanvas canvas(request.width, request.height);
  DrawGrid(request, canvas);
  std::ofstream out(path, std::ios::binary);
  out << canvas.Picture();
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

TPictureFormat PictureFormatOf(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return TPictureFormat::kUnknown;
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return TPictureFormat::kPng;
  if (extension == "svg") return TPictureFormat::kSvg;
  if (extension == "pdf") return TPictureFormat::kPdf;
  if (extension == "tex") return TPictureFormat::kTex;
  return TPictureFormat::kUnknown;
}

bool WritePicture(const TPictureRequest& request, TPictureFormat format, const std::string& path) {
  switch (format) {
    case TPictureFormat::kPng: return WritePng(request, path);
    case TPictureFormat::kSvg: return WriteSvg(request, path);
    case TPictureFormat::kPdf: return WritePdf(request, path);
    case TPictureFormat::kTex: return WriteTex(request, path);
    case TPictureFormat::kUnknown: break;
  }
  return false;
}
