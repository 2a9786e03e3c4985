#pragma once

#include <optional>
#include <string>

#include "files/file_replace.h"
#include "print/proof_chain.h"

class TProof;

enum class TExportFormat { kUnknown, kTex, kPdf, kSvg };

// By the file's extension (.tex, .pdf, .svg, in any case).
TExportFormat ExportFormatOf(const std::string& path);

struct TExportRequest {
  TExportOptions options;
  bool fragment = false;  // .tex: an \input-able fragment, not a document
  std::string title;      // for the PDF's metadata
};

// Why the proof would export as a blank page, or none: only its key steps
// are asked for, and it has none.
std::optional<std::string> NothingToExport(const TProof& proof, const TExportOptions& options);

// The proof as a chain of paper-style pictures: a LaTeX document (or
// fragment) of TikZ pictures, or the same lines drawn through Qt on A4
// pages (PDF) or in one picture (SVG). Written through ReplaceFile; where
// there is nothing to export, nothing is written and the result says why.
TWriteResult ExportProof(const TProof& proof, const TExportRequest& request, TExportFormat format, const std::string& path);
// The bytes ExportProof writes; false when they could not be made.
bool ExportBytes(const TProof& proof, const TExportRequest& request, TExportFormat format, std::string& bytes);
