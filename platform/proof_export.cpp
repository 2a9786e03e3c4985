#include "platform/proof_export.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "files/file_extension.h"
#include "drawing/paper_canvas.h"
#include "platform/paper_drawing.h"
#include "platform/picture_painting.h"
#include "print/print_job.h"
#include "platform/qt_canvas.h"
#include "platform/tikz_canvas.h"

namespace {

constexpr int kDotsPerInch = 96;
constexpr double kPixelsPerPoint = kDotsPerInch / 72.0;
constexpr double kPageMarginPoints = 72 / 2.54 * 2.5;  // 2.5 cm all round
constexpr QSizeF kA4Points(595.28, 841.89);

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Line i of the chain as a drawing at its own scale.
TPaperDrawing LineDrawing(const TProofChain& chain, std::size_t i, std::int32_t stroke) {
  const TProofChain::TLine& line = chain.Lines()[i];
  return {line.width, line.height, stroke, [&chain, i](TCanvas& target) { chain.DrawLine(i, target, {0, 0}); }};
}

double LinePoints(const TProofChain& chain, std::size_t i) {
  return TProofChain::kUnitPoints * chain.Lines()[i].scale;
}

double GapPoints(const TProofChain& chain) { return chain.LineGap() * PointsPerPixel(TProofChain::kUnitPoints); }

// The picture's own "Needs ..." comment: the document or the fragment's
// head says it once.
std::string WithoutFirstComment(std::string picture) {
  if (picture.rfind("%", 0) == 0) picture.erase(0, picture.find('\n') + 1);
  return picture;
}

std::string TexLines(const TProofChain& chain, std::int32_t stroke) {
  std::string body;
  for (std::size_t i = 0; i < chain.Lines().size(); ++i) {
    if (i > 0) body += "\\par\\vspace{" + Fixed(GapPoints(chain)) + "bp}\n";
    body += "\\noindent\n" + WithoutFirstComment(PaperTikz(LineDrawing(chain, i, stroke), LinePoints(chain, i)));
  }
  return body + "\\par\n";
}

std::string TexDocument(const TProofChain& chain, std::int32_t stroke, bool fragment) {
  const std::string lines = TexLines(chain, stroke);
  if (fragment)
    return "% Preamble: \\usepackage[T1]{fontenc}\\usepackage{tikz}\n" + lines;
  return "\\documentclass{article}\n"
         "\\usepackage[a4paper,textwidth=" + Fixed(chain.WidthPoints()) + "bp]{geometry}\n"
         "\\usepackage[T1]{fontenc}\n"
         "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n"
         "\\usepackage{tikz}\n"
         "\\pagestyle{empty}\n"
         "\\begin{document}\n" + lines + "\\end{document}\n";
}

void PaintLine(QPainter& painter, const TProofChain& chain, std::size_t i, std::int32_t stroke, double x, double y) {
  painter.save();
  painter.translate(x * kPixelsPerPoint, y * kPixelsPerPoint);
  PaintPaper(painter, LineDrawing(chain, i, stroke), LinePoints(chain, i));
  painter.restore();
}

double LineHeightPoints(const TProofChain& chain, std::size_t i) {
  return chain.Lines()[i].height * PointsPerPixel(LinePoints(chain, i));
}

// A4 pages, the lines flowing down the text area of the given width.
bool PdfBytes(const TProofChain& chain, std::int32_t stroke, const std::string& title, QByteArray& bytes) {
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QPdfWriter pdf(&buffer);
  pdf.setResolution(kDotsPerInch);
  const double pageWidth = std::max(kA4Points.width(), chain.WidthPoints() + 2 * kPageMarginPoints);
  pdf.setPageSize(QPageSize(QSizeF(pageWidth, kA4Points.height()), QPageSize::Point, QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QString::fromStdString(title));
  pdf.setCreator(QStringLiteral("Vantik2"));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  const double left = (pageWidth - chain.WidthPoints()) / 2;
  const double bottom = kA4Points.height() - kPageMarginPoints;
  double y = kPageMarginPoints;
  for (std::size_t i = 0; i < chain.Lines().size(); ++i) {
    const double height = LineHeightPoints(chain, i);
    if (i > 0 && y + height > bottom) {
      if (!pdf.newPage()) return false;
      y = kPageMarginPoints;
    }
    PaintLine(painter, chain, i, stroke, left, y);
    y += height + GapPoints(chain);
  }
  return painter.end();
}

// One picture as wide as the widest line.
bool SvgBytes(const TProofChain& chain, std::int32_t stroke, QByteArray& bytes) {
  double width = 0, height = 0;
  for (std::size_t i = 0; i < chain.Lines().size(); ++i) {
    width = std::max(width, chain.Lines()[i].width * PointsPerPixel(LinePoints(chain, i)));
    height += LineHeightPoints(chain, i) + (i > 0 ? GapPoints(chain) : 0);
  }
  TSvgPicture picture(std::max(1, static_cast<int>(std::ceil(width * kPixelsPerPoint))),
                      std::max(1, static_cast<int>(std::ceil(height * kPixelsPerPoint))), kDotsPerInch);
  picture.title = QStringLiteral("Vantik2");
  picture.description = QStringLiteral("A proof drawn by Vantik2");
  return PaintSvgDocument(
      picture,
      [&](QPainter& painter) {
        double y = 0;
        for (std::size_t i = 0; i < chain.Lines().size(); ++i) {
          PaintLine(painter, chain, i, stroke, 0, y);
          y += LineHeightPoints(chain, i) + GapPoints(chain);
        }
      },
      bytes);
}

}  // namespace

TExportFormat ExportFormatOf(const std::string& path) {
  const std::string extension = LowerCaseExtension(path);
  if (extension == "tex") return TExportFormat::kTex;
  if (extension == "pdf") return TExportFormat::kPdf;
  if (extension == "svg") return TExportFormat::kSvg;
  return TExportFormat::kUnknown;
}

bool ExportBytes(const TProof& proof, const TExportRequest& request, TExportFormat format, std::string& bytes) {
  TQtCanvas metrics;
  TPaperCanvas canvas(metrics);
  const TProofChain chain(canvas, proof, request.options);
  const std::int32_t stroke = canvas.PaperStyle()->stroke;
  QByteArray drawn;
  switch (format) {
    case TExportFormat::kTex: bytes = TexDocument(chain, stroke, request.fragment); return true;
    case TExportFormat::kPdf:
      if (!PdfBytes(chain, stroke, request.title, drawn)) return false;
      break;
    case TExportFormat::kSvg:
      if (!SvgBytes(chain, stroke, drawn)) return false;
      break;
    case TExportFormat::kUnknown: return false;
  }
  bytes.assign(drawn.constData(), static_cast<std::size_t>(drawn.size()));
  return true;
}

std::optional<std::string> NothingToExport(const TProof& proof, const TExportOptions& options) {
  if (options.selection && !AnyKeyStep(proof)) return "the proof has no key steps";
  return std::nullopt;
}

TWriteResult ExportProof(const TProof& proof, const TExportRequest& request, TExportFormat format, const std::string& path) {
  if (const auto nothing = NothingToExport(proof, request.options)) return {0, *nothing};
  std::string bytes;
  if (!ExportBytes(proof, request, format, bytes)) return {EIO, "the proof could not be drawn"};
  return ReplaceFile(path, bytes);
}
