#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/paper_style.h"
#include "platform/qt_canvas.h"
#include "print/tex_escape.h"

// A canvas that writes a TikZ picture with the geometry any other canvas
// gets: one pixel is 0.75 pt (96 pixels to the inch), y grows downwards.
// Text is measured as on a 96-dpi screen (the Liberation fonts, which have
// the metrics of Times and Helvetica) and typeset in Times (ptm) and
// Helvetica (phv), so labels take the width they were measured with. The
// picture needs \usepackage{tikz} and \usepackage[T1]{fontenc}, and no
// more for any text (see TexEscape).
//
// A paper picture is written for the document it goes into: coordinates
// in layout units (TPaperStyle: 1.4 em each), strokes, fills and text in
// the styles of PaperTikzStyles, text at the size commands of the style's
// fonts and in the document's own font, and its baseline on the middle of
// the term's wires (axis, in pixels from the top) lowered by TeX's math
// axis (PaperBaseline), so that the picture stands in a line of text or an equation as a
// letter or a "=" would.
struct TTikzPaper {
  const TPaperStyle* style = nullptr;
  std::int32_t axis = 0;
  TTexEngine engine = TTexEngine::kPdfLatex;
};

// The colours and styles every paper picture uses, once for a document.
std::string PaperTikzStyles(const TPaperStyle& style);
// The size command that sets text of that em (paper pixels) in a 10 pt
// document: "\small" for 9 pt.
std::string TexSizeCommand(std::int32_t emPixels);
// The baseline of a picture whose wires' middle lies axis paper pixels
// below its top: that much lower, and TeX's math axis lower still.
std::string PaperBaseline(std::int32_t axis);
// A length in paper pixels as a number of layout units, to a thousandth.
std::string LayoutUnits(double pixels);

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
  std::int32_t TextAscent(std::string_view text) override { return metrics_.TextAscent(text); }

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
  void PaperText(std::int32_t x, std::int32_t y, std::string_view text, TColor color);
  std::string PaperColour(TColor c) const;
  std::string PaperPicture();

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
