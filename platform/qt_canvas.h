#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPair>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "drawing/canvas.h"

class QPainter;
class QPaintDevice;

// The model's canvas on a QPainter: a widget, an off-screen QImage, a
// QPrinter or QPdfWriter, a QSvgGenerator.
//
// One object per paint target, kept across paint events: re-target it to
// each event's painter with SetPainter so that a term's layout made on it
// (which names the canvas object) stays valid. Between paints it still
// measures, on its metrics device (or a 96-dpi image when it has none), so
// hit-testing works without a painter. A layout made on this canvas must
// be made again if the canvas moves to a device of another resolution.
//
// Fonts: sizes are points of the device (rounded to whole pixels as the
// device's resolution gives them); negative heights are character heights
// and positive ones cell heights, in device pixels. Text is drawn as real
// text, so PDF and SVG output keeps it searchable.
class TQtCanvas final : public TCanvas {
 public:
  explicit TQtCanvas(const QPaintDevice* metricsDevice = nullptr);
  // A term's layout names its canvas by address: no copies.
  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;

  // Drawing goes to this painter until the next call; null detaches.
  // Turns on antialiasing, which keeps every shape where it was: strokes
  // and shapes are centred on the pixels their integer corners name.
  void SetPainter(QPainter* painter);
  QPainter* Painter() const { return painter_; }
  // The device measured on while no painter is set.
  void SetMetricsDevice(const QPaintDevice* device);
  // Text drawn without its control characters, which are reported to
  // TDroppedCharacters: for pictures in formats that have no place for them.
  void SetDropControlCharacters(bool drop) { dropControls_ = drop; }
  // Pen width in device pixels; lines are one pixel wide unless set.
  void SetLineWidth(qreal pixels) { lineWidth_ = pixels; }

  // The font as it would be drawn now, and its metrics on the device.
  QFont CurrentFont();
  const QFontMetrics& CurrentMetrics();

  void SetFontName(std::string_view name) override;
  void SetFontSize(std::int32_t points) override;
  void SetFontHeight(std::int32_t pixels) override;
  void SetFontColor(TColor color) override { fontColor_ = color; }
  std::int32_t TextWidth(std::string_view text) override;
  std::int32_t TextHeight(std::string_view text) override;
  std::int32_t TextAscent(std::string_view text) override;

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
  enum class FontMeasure { kPoints, kCharacterHeight, kCellHeight };

  const QPaintDevice* Device() const;
  int PixelSize();
  int CellHeightPixelSize(std::int32_t cellHeight);
  void FontChanged();
  void DeviceChanged();
  void ApplyStroke();
  QRect InkRect(std::int32_t x, std::int32_t y, std::string_view text, const QString& string);
  void DrawTextAt(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text, TColor color);

  QPainter* painter_ = nullptr;
  const QPaintDevice* metricsDevice_ = nullptr;
  QImage fallback_;
  qreal lineWidth_ = 1;
  bool dropControls_ = false;

  QString fontName_ = QStringLiteral("Times New Roman");
  FontMeasure measure_ = FontMeasure::kPoints;
  std::int32_t fontValue_ = 8;
  // Fonts and their metrics on the current device, by name and pixel size:
  // the layout switches fonts for every labelled cell.
  struct TFontEntry {
    QFont font;
    QFontMetrics metrics;
    std::unordered_map<std::string, int> widths;  // hit-testing measures every label again
    std::unordered_map<std::string, QRect> inks;  // and drawing bounds every label
  };
  TFontEntry& CurrentEntry();
  std::map<std::pair<QString, int>, TFontEntry> fonts_;
  TFontEntry* current_ = nullptr;
  QHash<QPair<QString, std::int32_t>, int> cellHeightSizes_;
  const QPaintDevice* cachedFor_ = nullptr;
  int cachedDpi_ = 0;

  // The pen and brush last given to the painter; unclipped text changes
  // the pen and clears this.
  bool strokeApplied_ = false;
  TColor appliedPen_;
  TColor appliedBrush_;
  qreal appliedWidth_ = 1;

  TColor fontColor_ = kBlack;
  TColor pen_ = kBlack;
  TColor brush_ = kWhite;
  QPoint position_;
};
