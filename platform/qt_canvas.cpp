/*
 * Draws and measures on a QPainter, or just measures on a device while no painter is set. Font
 * setters store a request, which CurrentEntry turns into a font with metrics when something
 * measures or draws, remembered by family and pixel size. Pen and brush are stored likewise and
 * reach the painter through ApplyStroke right before a shape. current_ points into fonts_, so a
 * change of font or device must reset it; DeviceChanged also drops remembered measurements when
 * the device or its resolution differs.
 */
#include "platform/qt_canvas.h"

#include <QPainter>
#include <QPaintDevice>
#include <QPolygonF>
#include <algorithm>
#include <climits>
#include <cmath>

#include "print/dropped_characters.h"

namespace {

constexpr int kScreenDotsPerMeter = 3780;  // 96 dpi
// Shapes are drawn through pixel centres: the pixel (x, y) spans x .. x + 1.
constexpr qreal kPixelCentre = 0.5;
constexpr int kMaxPixelSize = 1 << 16;
constexpr std::size_t kMaxRememberedWidths = 4096;

QColor ToQColor(TColor c) { return QColor(c.red, c.green, c.blue); }

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The right and bottom edges are exclusive: left 10 and right 15 give a width of 5, the pixels 10
// to 14.
QRect ToQRect(const TRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// (3, 4) becomes (3.5, 4.5), so a one-pixel stroke covers whole pixels instead of being blurred
// over two rows or columns.
QPointF Centred(std::int32_t x, std::int32_t y) { return QPointF(x + kPixelCentre, y + kPixelCentre); }

}  // namespace

TQtCanvas::TQtCanvas(const QPaintDevice* metricsDevice)
    : metricsDevice_(metricsDevice), fallback_(1, 1, QImage::Format_ARGB32) {
  fallback_.setDotsPerMeterX(kScreenDotsPerMeter);
  fallback_.setDotsPerMeterY(kScreenDotsPerMeter);
  DeviceChanged();
}

void TQtCanvas::SetPainter(QPainter* painter) {
  painter_ = painter;
  // A new painter comes with a pen and brush of its own, so what was applied to the last one no
  // longer counts.
  strokeApplied_ = false;
  DeviceChanged();
  if (!painter_) return;
  painter_->setRenderHint(QPainter::Antialiasing, true);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

void TQtCanvas::SetMetricsDevice(const QPaintDevice* device) {
  metricsDevice_ = device;
  DeviceChanged();
}

const QPaintDevice* TQtCanvas::Device() const {
  if (painter_ && painter_->device()) return painter_->device();
  return metricsDevice_ ? metricsDevice_ : &fallback_;
}

void TQtCanvas::FontChanged() { current_ = nullptr; }

// Metrics belong to a device; repainting the same one keeps them.
void TQtCanvas::DeviceChanged() {
  current_ = nullptr;
  // Both resolutions go into one number, 96 by 96 giving 6291552, because the same device can come
  // back with another resolution.
  const int dpi = Device()->logicalDpiX() * 65536 + Device()->logicalDpiY();
  if (Device() == cachedFor_ && dpi == cachedDpi_) return;
  cachedFor_ = Device();
  cachedDpi_ = dpi;
  fonts_.clear();
  cellHeightSizes_.clear();
}

void TQtCanvas::SetFontName(std::string_view name) {
  const QString family = ToQString(name);
  if (family == fontName_) return;
  fontName_ = family;
  FontChanged();
}

void TQtCanvas::SetFontSize(std::int32_t points) {
  measure_ = FontMeasure::kPoints;
  fontValue_ = points;
  FontChanged();
}

void TQtCanvas::SetFontHeight(std::int32_t pixels) {
  // The sign picks the measure: -20 asks for a pixel size of 20 directly, while 20 asks for a font
  // whose ascent and descent add up to about 20.
  measure_ = pixels < 0 ? FontMeasure::kCharacterHeight : FontMeasure::kCellHeight;
  fontValue_ = pixels < 0 ? -pixels : pixels;
  FontChanged();
}

// The pixel size whose ascent + descent on this device comes nearest to
// the cell height asked for, the smaller one on a tie.
int TQtCanvas::CellHeightPixelSize(std::int32_t cellHeight) {
  const auto key = qMakePair(fontName_, cellHeight);
  const auto found = cellHeightSizes_.constFind(key);
  if (found != cellHeightSizes_.constEnd()) return *found;
  auto heightAt = [&](int pixelSize) {
    QFont font(fontName_);
    font.setPixelSize(pixelSize);
    return QFontMetrics(font, Device()).height();
  };
  // Height grows roughly in step with size, so one measurement at 100 pixels gives the estimate: a
  // height of 115 there means 1.15 per pixel, and a cell of 23 leads to 20, after which 19, 20 and
  // 21 are measured. The floor of 0.1 prevents a division by zero for a font that reports no
  // height.
  const double perPixel = std::max(0.1, heightAt(100) / 100.0);
  const int estimate = static_cast<int>(std::clamp<long long>(std::llround(cellHeight / perPixel), 1, kMaxPixelSize));
  int best = estimate, bestMiss = INT_MAX;
  for (int size = std::max(1, estimate - 1); size <= std::min(kMaxPixelSize, estimate + 1); ++size) {
    const int miss = std::abs(heightAt(size) - cellHeight);
    if (miss < bestMiss) {
      best = size;
      bestMiss = miss;
    }
  }
  cellHeightSizes_.insert(key, best);
  return best;
}

int TQtCanvas::PixelSize() {
  long long pixels = fontValue_;
  switch (measure_) {
    case FontMeasure::kPoints: {
      const long long dpi = Device()->logicalDpiY();
      // Adding 36, half of 72, rounds to the nearest pixel: 8 points at 96 dpi give 804 / 72 = 11.
      // The 64-bit dpi keeps the product from overflowing.
      pixels = (fontValue_ * dpi + 36) / 72;
      break;
    }
    case FontMeasure::kCharacterHeight:
      break;
    case FontMeasure::kCellHeight:
      pixels = CellHeightPixelSize(fontValue_);
      break;
  }
  // Zero or negative sizes still give text, at the smallest size there is.
  return static_cast<int>(std::clamp<long long>(pixels, 1, kMaxPixelSize));
}

TQtCanvas::TFontEntry& TQtCanvas::CurrentEntry() {
  if (!current_) {
    const std::pair<QString, int> key(fontName_, PixelSize());
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
      QFont font(fontName_);
      font.setPixelSize(key.second);
      found = fonts_.emplace(key, TFontEntry{font, QFontMetrics(font, Device()), {}, {}}).first;
    }
    // Insertions into a std::map leave its other elements in place, so this pointer holds until
    // fonts_ is cleared.
    current_ = &found->second;
  }
  return *current_;
}

QFont TQtCanvas::CurrentFont() { return CurrentEntry().font; }

const QFontMetrics& TQtCanvas::CurrentMetrics() { return CurrentEntry().metrics; }

std::int32_t TQtCanvas::TextWidth(std::string_view text) {
  TFontEntry& entry = CurrentEntry();
  std::string key(text);
  if (const auto found = entry.widths.find(key); found != entry.widths.end()) return found->second;
  // A full map is emptied whole, which bounds memory without tracking what was used last.
  if (entry.widths.size() >= kMaxRememberedWidths) entry.widths.clear();
  const int width = entry.metrics.horizontalAdvance(ToQString(text));
  entry.widths.emplace(std::move(key), width);
  return width;
}

std::int32_t TQtCanvas::TextHeight(std::string_view) { return CurrentMetrics().height(); }

std::int32_t TQtCanvas::TextAscent(std::string_view) { return CurrentMetrics().ascent(); }

// Only a change reaches the painter: setting its pen and brush for every
// line was a good part of drawing a wide term.
void TQtCanvas::ApplyStroke() {
  if (strokeApplied_ && appliedPen_ == pen_ && appliedBrush_ == brush_ && appliedWidth_ == lineWidth_) return;
  strokeApplied_ = true;
  appliedPen_ = pen_;
  appliedBrush_ = brush_;
  appliedWidth_ = lineWidth_;
  QPen pen(ToQColor(pen_));
  pen.setWidthF(lineWidth_);
  // A square cap adds half the width at both ends, so a one-pixel line from x 3 to 7 covers pixels
  // 3 through 7 whole.
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_->setPen(pen);
  painter_->setBrush(ToQColor(brush_));
}

void TQtCanvas::LineTo(std::int32_t x, std::int32_t y) {
  if (painter_) {
    ApplyStroke();
    painter_->drawLine(Centred(position_.x(), position_.y()), Centred(x, y));
  }
  position_ = {x, y};
}

void TQtCanvas::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  if (painter_ && points.size() > 1) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const TPoint& p : points) line << Centred(p.x, p.y);
    ApplyStroke();
    painter_->drawPolyline(line);
  }
  // A single point draws nothing but still moves the position, with or without a painter, so that
  // LineTo can carry on from the last point.
  position_ = {points.back().x, points.back().y};
}

void TQtCanvas::Polygon(std::span<const TPoint> points) {
  if (!painter_ || points.empty()) return;
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points) polygon << Centred(p.x, p.y);
  ApplyStroke();
  painter_->drawPolygon(polygon);
}

void TQtCanvas::Ellipse(const TRect& bounds) {
  if (!painter_) return;
  ApplyStroke();
  // Unlike in FillRect, the right and bottom edges are part of the shape: bounds 0 to 10 put the
  // outline's centre line at 0.5 and 10.5.
  painter_->drawEllipse(QRectF(Centred(bounds.left, bounds.top), Centred(bounds.right, bounds.bottom)));
}

void TQtCanvas::FillRect(const TRect& rect) {
  if (painter_) painter_->fillRect(ToQRect(rect), ToQColor(brush_));
}

// The pixels the text may touch, drawn with its top-left corner at (x, y):
// the glyphs' own bounds, and a pixel more for antialiasing.
QRect TQtCanvas::InkRect(std::int32_t x, std::int32_t y, std::string_view text, const QString& string) {
  TFontEntry& entry = CurrentEntry();
  std::string key(text);
  auto found = entry.inks.find(key);
  if (found == entry.inks.end()) {
    if (entry.inks.size() >= kMaxRememberedWidths) entry.inks.clear();
    found = entry.inks.emplace(std::move(key), entry.metrics.boundingRect(string)).first;
  }
  // The remembered bounds are relative to the baseline, so a label that moves reuses them. With y
  // 20, an ascent of 10 and a glyph top of -8, the ink starts at 22, or 21 with the margin.
  return found->second.translated(x, y + entry.metrics.ascent()).adjusted(-1, -1, 1, 1);
}

// Clipping costs a save and a restore of the painter for every label; it is
// needed only for text that would overflow its rectangle.
void TQtCanvas::DrawTextAt(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text, TColor color) {
  const QString string = ToQString(text);
  const bool fits = ToQRect(clip).contains(InkRect(x, y, text, string));
  const TFontEntry& entry = CurrentEntry();
  const int ascent = entry.metrics.ascent();
  const QFont& font = entry.font;
  if (fits) {
    painter_->setFont(font);
    painter_->setPen(ToQColor(color));
    // The painter now holds the text colour, so the next shape has to set its pen again.
    strokeApplied_ = false;
    painter_->drawText(QPointF(x, y + ascent), string);
    return;
  }
  painter_->save();
  // Intersecting keeps a clip the painter already had. The restore below brings back the earlier
  // pen, so strokeApplied_ needs no change here.
  painter_->setClipRect(ToQRect(clip), Qt::IntersectClip);
  painter_->setFont(font);
  painter_->setPen(ToQColor(color));
  painter_->drawText(QPointF(x, y + ascent), string);
  painter_->restore();
}

void TQtCanvas::BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) {
  if (!painter_ || text.empty()) return;
  if (dropControls_)
    DrawTextAt(clip, x, y, WithoutControlCharacters(text), brush_);
  else
    DrawTextAt(clip, x, y, text, brush_);
}

void TQtCanvas::BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) {
  if (!painter_) return;
  // The box is painted even when there is no text, and before the text so as not to cover it.
  FillRect(rect);
  if (text.empty()) return;
  if (dropControls_)
    DrawTextAt(rect, x, y, WithoutControlCharacters(text), fontColor_);
  else
    DrawTextAt(rect, x, y, text, fontColor_);
}
