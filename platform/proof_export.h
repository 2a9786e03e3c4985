#pragma once

#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "drawing/paper_style.h"
#include "files/file_replace.h"
#include "print/proof_chain.h"
#include "print/tex_escape.h"

class TProof;

enum class TExportFormat { kUnknown, kTex, kPdf, kSvg };

// By the file's extension (.tex, .pdf, .svg, in any case).
TExportFormat ExportFormatOf(const std::string& path);

struct TExportRequest {
  TExportOptions options;
  bool fragment = false;  // .tex: an \input-able fragment, not a document
  bool crop = false;      // .pdf: one page cropped to the chain, not A4 pages
  TShade shade = TShade::kTint;
  TTexEngine engine = TTexEngine::kPdfLatex;  // .tex: the program that sets it
  std::string title;        // for the PDF's metadata
  std::string labelPrefix = "step";  // .tex with numbers: \label{PREFIX:N}
};

// The prefix of the step numbers' labels for an output at the path: the
// letters, digits and hyphens of its name without extension ("step" when
// none are left).
std::string LabelPrefixOf(const std::string& path);

// Why the proof would export as a blank page, or none: only its key steps
// are asked for, and it has none.
std::optional<std::string> NothingToExport(const TProof& proof, const TExportOptions& options);

// The proof as a chain of paper-style pictures: a LaTeX document (or
// fragment) in which TeX breaks the chain at \linewidth, or the same chain
// drawn through Qt on A4 pages or one cropped page (PDF) or in one picture
// (SVG), broken at the request's width. Written through ReplaceFile; where
// there is nothing to export, nothing is written and the result says why.
// shrunk, where given, hears of the steps whose terms were drawn smaller
// to fit the width.
TWriteResult ExportProof(const TProof& proof, const TExportRequest& request, TExportFormat format, const std::string& path,
                         std::vector<std::int32_t>* shrunk = nullptr);
// The first line of the chain as the export would draw it (TeX breaks its
// own lines, but with the same terms and signs), at twice 96 dpi, on white.
QImage ExportPreview(const TProof& proof, const TExportRequest& request, TExportFormat format);
// The bytes ExportProof writes; false when they could not be made.
bool ExportBytes(const TProof& proof, const TExportRequest& request, TExportFormat format, std::string& bytes,
                 std::vector<std::int32_t>* shrunk = nullptr);
