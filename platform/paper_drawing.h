#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <functional>
#include <string>

#include "print/tex_escape.h"

class TCanvas;
struct TPaperStyle;

// A drawing in the paper canvas's pixels (1/kLayoutScale of a layout
// unit), placed on Qt devices and in TikZ at a size given as big points
// per layout unit. The same drawing comes out alike on every device.
struct TPaperDrawing {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t stroke = 0;                 // the line width
  std::function<void(TCanvas&)> paint;     // draws with its top-left at (0, 0)
  std::int32_t axis = 0;                   // the middle of its wires, from the top
};

// Big points per paper pixel at unitPoints big points per layout unit.
double PointsPerPixel(double unitPoints);
// Device pixels at 96 dpi.
std::int64_t DevicePixels(std::int64_t paperPixels, double unitPoints);

// Paints the drawing with the painter's current transform scaled to
// unitPoints big points per unit on a 96-dpi device.
void PaintPaper(QPainter& painter, const TPaperDrawing& drawing, double unitPoints);

QImage PaperImage(const TPaperDrawing& drawing, double unitPoints);
bool PaperPngBytes(const TPaperDrawing& drawing, double unitPoints, QByteArray& bytes);
bool PaperSvgBytes(const TPaperDrawing& drawing, double unitPoints, QByteArray& bytes);
bool PaperPdfBytes(const TPaperDrawing& drawing, double unitPoints, const std::string& title, QByteArray& bytes);
// The tikzpicture environment of the drawing, in the style's TikZ styles
// (PaperTikzStyles), at the document's own size.
std::string PaperTikz(const TPaperDrawing& drawing, const TPaperStyle& style, TTexEngine engine = TTexEngine::kPdfLatex);
// A file to \input: what it needs, the styles, and the picture.
std::string PaperTikzFile(const TPaperDrawing& drawing, const TPaperStyle& style);
// The preamble a pdflatex document needs for paper pictures.
inline constexpr char kPaperPreamble[] = "\\usepackage[T1]{fontenc}\\usepackage{lmodern}\\usepackage{tikz}";
