#pragma once

#include <cstdint>

#include "drawing/canvas.h"
#include "drawing/layout.h"

// Pictures for papers are drawn on a canvas whose pixel is 1/kLayoutScale
// of a layout unit, so the layout's fractions land exactly and every
// measure below holds at any size the picture is later scaled to. All
// lengths are in those pixels.
struct TPaperStyle {
  const char* font = "Times New Roman";
  std::int32_t stroke = kLayoutScale * 9 / 200;   // every wire, bar and outline
  std::int32_t labelSize = kLayoutScale / 2;       // the em of box and atom labels
  std::int32_t labelMargin = kLayoutScale / 4;     // beside a label, each side
  std::int32_t annotationSize = kLayoutScale * 3 / 8;
  std::int32_t annotationGap = kLayoutScale / 10;  // between an annotation and its wire
  std::int32_t bracketInset = kLayoutScale / 8;    // a box's bracket from its column's edge
  std::int32_t bracketDepth = kLayoutScale / 5;    // how far a bracket's arms reach in
  std::int32_t bracketGap = kLayoutScale / 11;     // between the two strokes of a double bracket
  std::int32_t barThickness = kLayoutScale / 8;
  std::int32_t dotRadius = kLayoutScale / 11;
  std::int32_t margin = kLayoutScale / 4;          // around the ink
  // The rewritten region's shade: light, and still apart from white in grey.
  TColor shade{208, 218, 232};
};
