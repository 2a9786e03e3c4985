#pragma once

#include <cstdint>
#include <string_view>

class TCanvas;
struct TRect;

// Text in the brush colour with its top-left corner at (x, y); only the
// part inside rect is painted.
void DrawPathText(TCanvas& canvas, const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text);
