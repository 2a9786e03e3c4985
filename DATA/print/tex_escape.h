#pragma once

#include <string>
#include <string_view>

// Text as pdflatex typesets it literally with nothing but \usepackage{tikz}
// and \usepackage[T1]{fontenc} in the preamble, the input being UTF-8:
// TeX's special characters escaped, the characters LaTeX's T1 and TS1
// encodings know written as they are, Greek letters and common
// mathematical signs as math symbols, control characters left out (and
// reported to TDroppedCharacters), anything else (and bytes that are not
// UTF-8) as "?".
//
// For LuaLaTeX, whose fonts (fontspec's) have the glyphs, every character
// but TeX's specials and the control characters is written as it is.
// For pdflatex, a character written as "?" is reported to TUnsetCharacters.
enum class TTexEngine { kPdfLatex, kLuaLatex };
std::string TexEscape(std::string_view text, TTexEngine engine = TTexEngine::kPdfLatex);
