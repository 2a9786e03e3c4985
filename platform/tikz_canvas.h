#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "platform/qt_canvas.h"

// A canvas that writes a TikZ picture with the geometry any other canvas
// gets: one pixel is 0.75 pt (96 pixels to the inch), y grows downwards.
// Text is measured as on a 96-dpi screen (the Liberation fonts, which have
// the metrics of Times and Helvetica) and typeset in Times (ptm) and
// Helvetica (phv), so labels take the width they were measured with. The
// picture needs \usepackage{tikz} and \usepackage[T1]{fontenc}, and no
// more for any text (see TexEscape).
//
// A paper picture instead gives its pixel's length in big points: its
// coordinates and font sizes are written in big points to the hundredth,
// and its text is set in the document's own roman, each piece centred
// where its measured width would centre it and shrunk to that width where
// the roman runs wider.
struct TTikzPaper {
  double pointsPerPixel = 1;
  double lineWidth = 1;  // in pixels
};

class TTikzCanvas final : public TCanvas {
 public:
  // The picture's bounding box, in pixels.
  TTikzCanvas(std::int32_t width, std::int32_t height);
  TTikzCanvas(std::int32_t width, std::int32_t height, TTikzPaper paper);

  // The whole tikzpicture environment.
  std::string Picture();

  void SetFontName(std::string_view name) override { metrics_.SetFontName(name); }
  void SetFontSize(std::int32_t points) override { metrics_.SetFontSize(points); }
  void SetFontHeight(std::int32_t pixels) override { metrics_.SetFontHeight(pixels); }
  void SetFontColor(TColor color) override { fontColor_ = color; }
  std::int32_t TextWidth(std::string_view text) override { return metrics_.TextWidth(text); }
  std::int32_t TextHeight(std::string_view text) override { return metrics_.TextHeight(text); }

  void SetPenColor(TColor color) override;
  void SetBrushColor(TColor color) override { brush_ = color; }
  TColor BrushColor() const override { return brush_; }

  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Polygon(std::span<const TPoint> points) override;
  void Ellipse(const TRect& bounds) override;
  void FillRect(const TRect& rect) override;
  void BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) override;
  void BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) override;

 private:
  void FlushPath();
  std::string Point(std::int32_t x, std::int32_t y) const;
  std::string Rectangle(const TRect& r) const;
  std::string Length(double pixels) const;
  void Text(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text, TColor color);

  TQtCanvas metrics_;
  std::int32_t width_;
  std::int32_t height_;
  std::optional<TTikzPaper> paper_;
  std::string body_;
  std::vector<TPoint> path_;  // the open chain of lines
  TPoint position_;
  TColor pen_ = kBlack;
  TColor brush_ = kWhite;
  TColor fontColor_ = kBlack;
};
