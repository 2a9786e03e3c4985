#pragma once

#include <string>
#include <string_view>

#include "drawing/canvas.h"
#include "files/file_replace.h"
#include "platform/qt_canvas.h"

// A canvas that writes an SVG document to a sink as it draws, for pictures
// too large to hold whole (an export of thousands of steps). Items are
// placed one at a time (Place: moved and scaled to big points); strokes
// are one width, joined square as TikZ joins them; text is measured as
// TQtCanvas measures it, set in its font, and leaves out control
// characters (reported to TDroppedCharacters), bytes that are not UTF-8
// becoming U+FFFD.
class TSvgCanvas final : public TCanvas {
 public:
  // A document of the size in big points; strokes are lineWidth pixels of
  // the placed items wide.
  TSvgCanvas(TByteSink& out, double widthPoints, double heightPoints, double lineWidth, const std::string& title,
             const std::string& description);
  // Closes the document; false when some write failed.
  bool Finish();

  // What is drawn from now on has its (0, 0) at (x, y) big points, and
  // pointsPerPixel big points to each pixel.
  void Place(double x, double y, double pointsPerPixel);

  void SetFontName(std::string_view name) override { metrics_.SetFontName(name); }
  void SetFontSize(std::int32_t points) override { metrics_.SetFontSize(points); }
  void SetFontHeight(std::int32_t pixels) override { metrics_.SetFontHeight(pixels); }
  void SetFontColor(TColor color) override { fontColor_ = color; }
  std::int32_t TextWidth(std::string_view text) override { return metrics_.TextWidth(text); }
  std::int32_t TextHeight(std::string_view text) override { return metrics_.TextHeight(text); }
  std::int32_t TextAscent(std::string_view text) override { return metrics_.TextAscent(text); }

  void SetPenColor(TColor color) override { pen_ = color; }
  void SetBrushColor(TColor color) override { brush_ = color; }
  TColor BrushColor() const override { return brush_; }

  void MoveTo(std::int32_t x, std::int32_t y) override { position_ = {x, y}; }
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Polyline(std::span<const TPoint> points) override;
  void Polygon(std::span<const TPoint> points) override;
  void Ellipse(const TRect& bounds) override;
  void FillRect(const TRect& rect) override;
  void BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) override;
  void BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) override;

 private:
  void Out(std::string_view text);
  void Text(std::int32_t x, std::int32_t y, std::string_view text, TColor color);
  std::string Points(std::span<const TPoint> points) const;

  TByteSink& out_;
  bool ok_ = true;
  bool placed_ = false;
  double lineWidth_;
  TQtCanvas metrics_;
  TPoint position_;
  TColor pen_ = kBlack;
  TColor brush_ = kWhite;
  TColor fontColor_ = kBlack;
};
