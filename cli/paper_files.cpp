/*
 * Turns a paper drawing into the bytes of one format, then leaves writing the file and noting
 * losses to WriteDrawnBytes.
 */
#include "cli/paper_files.h"

#include "cli/dropped_note.h"

namespace {

bool PaperBytes(const TPaperDrawing& drawing, const TPaperStyle& style, double unitPoints, TPictureFormat format,
                const std::string& title, QByteArray& bytes) {
  switch (format) {
    case TPictureFormat::kPng: return PaperPngBytes(drawing, unitPoints, bytes);
    case TPictureFormat::kSvg: return PaperSvgBytes(drawing, unitPoints, bytes);
    case TPictureFormat::kPdf: return PaperPdfBytes(drawing, unitPoints, title, bytes);
    // The one case that takes the style and not unitPoints; it builds a string and has no failure
    // to report.
    case TPictureFormat::kTex: bytes = QByteArray::fromStdString(PaperTikzFile(drawing, style)); return true;
    // Ends in false, which WriteDrawnBytes reports as an error without replacing the file.
    case TPictureFormat::kUnknown: break;
  }
  return false;
}

}  // namespace

TWriteResult WritePaperDrawing(const TPaperDrawing& drawing, const TPaperStyle& style, double unitPoints,
                               TPictureFormat format, const std::string& title, const std::string& path) {
  return WriteDrawnBytes(path,
                         [&](QByteArray& bytes) { return PaperBytes(drawing, style, unitPoints, format, title, bytes); });
}
