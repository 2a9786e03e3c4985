#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TCanvas;

// The text as it fits into width pixels in the canvas's current font: whole
// when it fits, otherwise its longest beginning (cut between characters,
// never inside one) followed by "...", or nothing when not even "..." fits.
std::string ElideToWidth(TCanvas& canvas, std::string_view text, std::int32_t width);
