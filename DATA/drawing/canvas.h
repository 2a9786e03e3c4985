#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A colour as red, green and blue components, 0-255.
struct TColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const TColor&) const = default;
};

inline constexpr TColor kBlack{0, 0, 0};
inline constexpr TColor kWhite{255, 255, 255};

struct TPaperStyle;

struct TPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const TPoint&) const = default;
};

// Pixel rectangle; right and bottom lie just outside it.
struct TRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  bool operator==(const TRect&) const = default;
};

// Everything the model draws and measures goes through this surface, in
// pixels of the target device. One object per paint target: a term's layout
// belongs to the canvas object it was laid out on.
//
// Text is UTF-8. A font is a name with either a size in points of the
// device or a height in pixels: a negative height asks for that character
// height, a positive one for that cell height (ascent + descent). Setting
// the size or the height replaces the other; the name stays.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  virtual void SetFontName(std::string_view name) = 0;
  virtual void SetFontSize(std::int32_t points) = 0;
  virtual void SetFontHeight(std::int32_t pixels) = 0;
  // The colour of boxed text; brush text takes the brush colour instead.
  virtual void SetFontColor(TColor color) = 0;
  void SetFont(std::string_view name, std::int32_t points) {
    SetFontName(name);
    SetFontSize(points);
  }
  virtual std::int32_t TextWidth(std::string_view text) = 0;
  // The cell height of the current font (the same for every text).
  virtual std::int32_t TextHeight(std::string_view text) = 0;
  // How far the current font's baseline lies below the top of its cell.
  virtual std::int32_t TextAscent(std::string_view text) { return TextHeight(text) * 4 / 5; }

  virtual void SetPenColor(TColor color) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  virtual TColor BrushColor() const = 0;

  // Lines with the pen (one pixel wide), from the current position.
  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
  virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
  // One stroke through the points, joined where it turns: what a chain of
  // LineTo draws, on canvases that can draw it as one path.
  virtual void Polyline(std::span<const TPoint> points) {
    if (points.empty()) return;
    MoveTo(points[0].x, points[0].y);
    for (const TPoint& p : points.subspan(1)) LineTo(p.x, p.y);
  }
  // Outlined with the pen and filled with the brush.
  virtual void Polygon(std::span<const TPoint> points) = 0;
  virtual void Ellipse(const TRect& bounds) = 0;
  // Filled with the brush, no outline.
  virtual void FillRect(const TRect& rect) = 0;

  // Text in the brush colour, its top-left corner at (x, y), clipped to
  // clip (intersected with any clip already in force, which stays).
  virtual void BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) = 0;
  // Opaque text: rect filled with the brush, then the text in the font
  // colour at (x, y), clipped to rect.
  virtual void BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) = 0;

  // The measures of pictures for papers, or none for the screen's and the
  // printer's pictures.
  virtual const TPaperStyle* PaperStyle() const { return nullptr; }
};
