#include "FMAIN/drawing_colours.h"

#include <QColor>
#include <QPalette>

namespace {
TColor FromQColor(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

// On a dark base the selection is a deep blue-green with warm pale glyphs,
// and the changed cells a dim amber under the plain glyphs: each as far
// apart from the other, and from the base, as on paper. Their outlines are
// a shade darker, as faint as the white ones on paper's pale shades.
constexpr TColor kDarkSelectedBackground{30, 90, 100};
constexpr TColor kDarkSelectedOutline{22, 68, 76};
constexpr TColor kDarkSelectedGlyph{255, 214, 190};
constexpr TColor kDarkChangedBackground{102, 80, 20};
constexpr TColor kDarkChangedOutline{78, 61, 15};
}  // namespace

// The desktop's scheme reaches the program as the application palette
// (Qt sets it from the scheme and sends a palette change when it flips).
// The drawing is text on a base, so those two decide: light glyphs go on
// the base only where it is the darker.
bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

TTermColours ScreenTermColours(const QPalette& palette) {
  if (!IsDarkPalette(palette)) return kBlackOnWhite;
  const TColor glyph = FromQColor(palette.color(QPalette::Text));
  return {
      .background = FromQColor(palette.color(QPalette::Base)),
      .glyph = glyph,
      .selectedBackground = kDarkSelectedBackground,
      .selectedOutline = kDarkSelectedOutline,
      .selectedGlyph = kDarkSelectedGlyph,
      .changedBackground = kDarkChangedBackground,
      .changedOutline = kDarkChangedOutline,
      .changedGlyph = glyph,
  };
}
