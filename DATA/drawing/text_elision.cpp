#include "drawing/text_elision.h"

#include <vector>

#include "drawing/canvas.h"

namespace {

constexpr std::string_view kEllipsis = "...";

bool StartsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::string ElideToWidth(TCanvas& canvas, std::string_view text, std::int32_t width) {
  if (canvas.TextWidth(text) <= width) return std::string(text);
  if (canvas.TextWidth(kEllipsis) > width) return {};
  // The beginnings that end where a character starts; a longer one is
  // never narrower, and the empty one fits.
  std::vector<std::size_t> cuts = {0};
  for (std::size_t i = 1; i < text.size(); ++i)
    if (StartsCharacter(static_cast<unsigned char>(text[i]))) cuts.push_back(i);
  const auto elided = [&](std::size_t cut) { return std::string(text.substr(0, cut)) + std::string(kEllipsis); };
  std::size_t fits = 0, tooWide = cuts.size();  // indices into cuts
  while (tooWide - fits > 1) {
    const std::size_t middle = fits + (tooWide - fits) / 2;
    if (canvas.TextWidth(elided(cuts[middle])) <= width)
      fits = middle;
    else
      tooWide = middle;
  }
  return elided(cuts[fits]);
}
