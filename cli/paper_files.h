#pragma once

#include <string>

#include "files/file_replace.h"
#include "platform/paper_drawing.h"
#include "cli/picture_files.h"

// A paper drawing in the file format of its extension, written through
// ReplaceFile. A .tex file holds the styles and the tikzpicture, at the
// size of the document it goes into. What SVG and TeX leave out, and what
// pdflatex cannot set, is noted on standard error.
TWriteResult WritePaperDrawing(const TPaperDrawing& drawing, const TPaperStyle& style, double unitPoints,
                               TPictureFormat format, const std::string& title, const std::string& path);
