/*
 * Draws a paper drawing into memory in the chosen format and passes the bytes to ReplaceFile only
 * when drawing succeeded, so a failed drawing never touches the target.
 */
#include "paper_files.h"

#include <cerrno>

TWriteResult WritePaperDrawing(const TPaperDrawing& drawing, double unitPoints, TPictureFormat format,
                               const std::string& title, const std::string& path) {
  QByteArray bytes;
  bool drawn = false;
  switch (format) {
    case TPictureFormat::kPng: drawn = PaperPngBytes(drawing, unitPoints, bytes); break;
    case TPictureFormat::kSvg: drawn = PaperSvgBytes(drawing, unitPoints, bytes); break;
    case TPictureFormat::kPdf: drawn = PaperPdfBytes(drawing, unitPoints, title, bytes); break;
    case TPictureFormat::kTex:
      bytes = QByteArray::fromStdString(PaperTikz(drawing, unitPoints));
      drawn = true;
      break;
    case TPictureFormat::kUnknown: break;
  }
  // An unknown format leaves drawn false and so ends here too, with the same error as a failed
  // drawing.
  if (!drawn) return {EIO, "the picture could not be drawn"};
  return ReplaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
