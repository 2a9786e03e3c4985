#pragma once

#include <string>

#include "drawing/canvas.h"
#include "files/file_replace.h"

class TGrid;
class TSelection;

// One term drawn into a picture file of size width x height (pixels at 96
// dpi), the term in rect. Each target gets a canvas of its own, and the
// term is laid out on it. The format follows the file's extension: .png,
// .svg, .pdf or .tex (a TikZ picture).
struct TPictureRequest {
  const TGrid* term = nullptr;
  const TSelection* selection = nullptr;
  bool spacing = false;
  std::int32_t width = 0;
  std::int32_t height = 0;
  TRect rect;
  std::string title;  // the term, for the file's metadata
};

enum class TPictureFormat { kUnknown, kPng, kSvg, kPdf, kTex };

TPictureFormat PictureFormatOf(const std::string& path);
// Draws the picture and writes the file through ReplaceFile, noting on
// standard error what SVG and TeX leave out.
TWriteResult WritePicture(const TPictureRequest& request, TPictureFormat format, const std::string& path);
