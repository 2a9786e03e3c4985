/*
 * Measures text for the layout code through the TCanvas interface. The font setters change one
 * QFont, and width and height are then read from it with the metrics of the screen widget, so the
 * font must be set before measuring. The canvas sits inside Impl, which keeps its class out of the
 * header.
 */
#include "paint_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace {
// Measures on the screen; draws nothing until the drawing code arrives.
class TMeasuringCanvas : public TCanvas {
 public:
  explicit TMeasuringCanvas(QWidget* screen) : screen_(screen) {}
  void SetFontName(std::string_view name) override { font_.setFamily(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))); }
  // Qt refuses sizes of zero or less, so the smallest is 1. A point size and a pixel size replace
  // each other in a QFont: the later call counts.
  void SetFontSize(std::int32_t points) override { font_.setPointSize(std::max(1, points)); }
  // The sign is dropped, so -12 and 12 both give 12 pixels.
  void SetFontHeight(std::int32_t pixels) override { font_.setPixelSize(std::max(1, std::abs(pixels))); }
  void SetFontColor(TColor) override {}
  std::int32_t TextWidth(std::string_view text) override {
    return QFontMetrics(font_, screen_).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  // The height is that of the font, the same for whatever text is passed, even an empty one.
  std::int32_t TextHeight(std::string_view) override { return QFontMetrics(font_, screen_).height(); }
  void SetPenColor(TColor) override {}
  // Kept although nothing is filled, because BrushColor has to return the colour last set.
  void SetBrushColor(TColor color) override { brush_ = color; }
  TColor BrushColor() const override { return brush_; }
  void MoveTo(std::int32_t, std::int32_t) override {}
  void LineTo(std::int32_t, std::int32_t) override {}
  void Polygon(std::span<const TPoint>) override {}
  void Ellipse(const TRect&) override {}
  void FillRect(const TRect&) override {}
  void BrushText(const TRect&, std::int32_t, std::int32_t, std::string_view) override {}
  void BoxedText(const TRect&, std::int32_t, std::int32_t, std::string_view) override {}

 private:
  QWidget* screen_;
  QFont font_;
  TColor brush_ = kWhite;
};
}  // namespace

struct TPaintCanvas::Impl {
  explicit Impl(QWidget* screen) : canvas(screen) {}
  TMeasuringCanvas canvas;
};

TPaintCanvas::TPaintCanvas(QWidget* screen) : impl_(std::make_unique<Impl>(screen)) {}
// Defaulted here, where Impl is complete, since unique_ptr needs the full type to delete it.
TPaintCanvas::~TPaintCanvas() = default;
TCanvas& TPaintCanvas::Canvas() { return impl_->canvas; }

TPaintCanvas::Target::Target(TPaintCanvas& canvas, QPainter&) : canvas_(canvas) {}
TPaintCanvas::Target::~Target() { (void)canvas_; }
