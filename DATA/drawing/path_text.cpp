/*
 * Passes text, position and clipping rectangle unchanged to the canvas's BrushText.
 */
#include "drawing/path_text.h"

#include "drawing/canvas.h"

void DrawPathText(TCanvas& canvas, const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) {
  canvas.BrushText(rect, x, y, text);
}
