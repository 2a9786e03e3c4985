#pragma once

#include <cstdint>

#include "drawing/canvas.h"
#include "drawing/layout.h"

// How the region the next rule rewrote is marked: a grey tint, diagonal
// hatching (for print that has no grey to spare), or not at all.
enum class TShade { kTint, kHatch, kNone };

// Pictures for papers are drawn on a canvas whose pixel is 1/kLayoutScale
// of a layout unit, so the layout's fractions land exactly and every
// measure below holds at any size the picture is later scaled to. All
// lengths are in those pixels.
//
// A layout unit is 1.4 em of the text around the picture (14 bp in a
// 10 pt document), and every text is measured in the font TeX sets it in,
// at the size TeX's size commands give in a 10 pt document: box and atom
// labels \small (9 pt), annotations \scriptsize (7 pt). Latin Modern has
// a design for each of those sizes, so each is measured in its own; a
// document for LuaLaTeX names its font (LuaLatexPaperStyle).
struct TPaperStyle {
  const char* labelFont = "LM Roman 9";
  const char* annotationFont = "LM Roman 7";
  const char* nameFont = "LM Roman 8";  // rule names and step numbers, \footnotesize
  std::int32_t stroke = kLayoutScale * 9 / 200;   // every wire, bar and outline
  std::int32_t labelSize = kLayoutScale * 9 / 14;  // the em of box and atom labels
  std::int32_t labelMargin = kLayoutScale / 4;     // beside a label, each side
  std::int32_t annotationSize = kLayoutScale / 2;
  std::int32_t annotationGap = kLayoutScale / 10;  // between an annotation and its wire
  std::int32_t bracketInset = kLayoutScale / 8;    // a box's bracket from its column's edge
  std::int32_t bracketDepth = kLayoutScale / 5;    // how far a bracket's arms reach in
  std::int32_t bracketGap = kLayoutScale / 11;     // between the two strokes of a double bracket
  std::int32_t barThickness = kLayoutScale / 8;
  std::int32_t dotRadius = kLayoutScale / 11;
  std::int32_t margin = kLayoutScale / 4;          // around the ink
  TShade shading = TShade::kTint;
  // The tint: dark enough to stay visible in greyscale print (a quarter
  // grey), light enough for black ink over it.
  TColor shade{176, 190, 212};
  TColor hatch{96, 96, 96};
  std::int32_t hatchSpacing = kLayoutScale / 5;  // between hatch lines, across them
};

// The style of pictures set by LuaLaTeX in Noto Serif (fontspec), whose
// fonts and their fallbacks have every script's glyphs.
inline TPaperStyle LuaLatexPaperStyle() {
  TPaperStyle style;
  style.labelFont = style.annotationFont = style.nameFont = "Noto Serif";
  return style;
}
