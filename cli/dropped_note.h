#pragma once

#include <QByteArray>
#include <functional>
#include <string>

#include "files/file_replace.h"

// Makes and writes the output at `path` through `write`. When it was
// written without some control characters of its text (SVG and TeX leave
// them out, see TDroppedCharacters), says so in one line on standard
// error: which characters, and which output. So it does for the
// characters a TeX output for pdflatex writes as "?" (TUnsetCharacters).
TWriteResult WriteNotingDropped(const std::string& path, const std::function<TWriteResult()>& write);

// The same for a picture whose bytes `draw` makes, false where it cannot:
// written through ReplaceFile.
TWriteResult WriteDrawnBytes(const std::string& path, const std::function<bool(QByteArray& bytes)>& draw);
