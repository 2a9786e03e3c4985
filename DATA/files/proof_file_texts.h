#pragma once

#include <string_view>

// Whether reading every term of a proof file's bytes now would surely
// intern all its texts without dropping one: each text needs a label or
// an annotation, which begins at a ':', '[' or quote, and the labels of
// non-glyph bytes share one text. A file above the bound may still fit.
bool TermTextsSurelyFit(std::string_view bytes);
