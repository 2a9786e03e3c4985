// The drawing: where it goes in the paint box and how it is painted.
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "FMAIN/column_reach.h"
#include "FMAIN/drawing_colours.h"
#include "FMAIN/shared_columns.h"
#include "drawing/drawn_size.h"
#include "FMAIN/paint_box.h"
#include "platform/painter_target.h"
#include "FMAIN/drawing_view.h"

namespace {
constexpr int kMaxPixelsPerUnit = 100;
// A column's strokes reach at most a pixel past its edges (square caps,
// antialiasing); a highlight is repainted with this much to spare, and
// every column reaching that far is drawn again beneath it.
constexpr int kHighlightMargin = 2;

// The pixel columns [left, right) of a picture whose highlight may differ
// from the unselected picture, and the columns of the term drawn there.
// Those columns are drawn whole, over [drawnLeft, drawnRight): a shape cut
// by the edge of the picture it is drawn on is rasterised from the cut, and
// its antialiased edges come out a shade apart all along, not only next to
// the cut.
struct THighlightBand {
  int left = 0;
  int right = 0;
  int drawnLeft = 0;
  int drawnRight = 0;
  std::int32_t firstColumn = 0;
  std::int32_t endColumn = 0;
};

// The band over the pixel columns [left, right), with the columns reaching
// into it drawn whole.
THighlightBand BandOver(const std::vector<TColumnSpan>& spans, int left, int right, int width) {
  const std::int32_t columns = static_cast<std::int32_t>(spans.size()) - 1;
  THighlightBand band;
  band.left = std::clamp(left, 0, width);
  band.right = std::clamp(right, band.left, width);
  const TColumnRange drawn = ColumnsReaching(spans, columns, band.left, band.right);
  band.firstColumn = drawn.first;
  band.endColumn = drawn.end;
  band.drawnLeft = band.left;
  band.drawnRight = band.right;
  if (drawn.first < drawn.end) {
    const TColumnSpan& firstDrawn = spans[static_cast<std::size_t>(drawn.first)];
    const TColumnSpan& lastDrawn = spans[static_cast<std::size_t>(drawn.end - 1)];
    band.drawnLeft = std::clamp(std::min(band.left, firstDrawn.x - kColumnReach), 0, width);
    band.drawnRight = std::clamp(std::max(band.right, lastDrawn.x + lastDrawn.width + kColumnReach), band.drawnLeft, width);
  }
  return band;
}

THighlightBand BandOf(const std::vector<TColumnSpan>& spans, const TSelection& selection, int width) {
  const std::int32_t columns = static_cast<std::int32_t>(spans.size()) - 1;
  const std::int32_t first = std::clamp(selection.firstColumn, 0, columns);
  const std::int32_t last = std::clamp(selection.firstColumn + selection.Count(), first + 1, columns) - 1;
  const TColumnSpan& from = spans[static_cast<std::size_t>(first)];
  const TColumnSpan& to = spans[static_cast<std::size_t>(std::max(last, first))];
  return BandOver(spans, from.x - kHighlightMargin, to.x + to.width + kHighlightMargin, width);
}

TDrawnTerm DrawnFrom(const TTermLayout& layout, const std::vector<TColumnSpan>& spans) {
  TDrawnTerm drawn{layout.Term(), {}, spans};
  drawn.rows.reserve(static_cast<std::size_t>(layout.RowCount()));
  for (std::int32_t i = 0; i < layout.RowCount(); ++i) drawn.rows.push_back(*layout.Row(i));
  return drawn;
}

}  // namespace

// A picture that measures text as the paint box does, so that it matches
// the layout made there; sharp on screens of any pixel ratio.
QImage TDrawingView::BlankPicture(int width, int height, qreal pixelRatio, TColor background) const {
  QImage picture(qRound(width * pixelRatio), qRound(height * pixelRatio), QImage::Format_RGB32);
  picture.setDevicePixelRatio(pixelRatio);
  picture.setDotsPerMeterX(qRound(PaintBox->logicalDpiX() / 0.0254));
  picture.setDotsPerMeterY(qRound(PaintBox->logicalDpiY() / 0.0254));
  picture.fill(QtColour(background));
  return picture;
}

std::optional<TRect> TDrawingView::DrawingRect() {
  const TTermLayout* layout = ShownLayout();
  if (!layout || TooBigToDraw(*layout, PaintCanvas())) return std::nullopt;
  const int W = PaintBox->width();
  const int H = PaintBox->height();
  const int availW = W * 8 / 10;
  const int availH = H * 8 / 10;
  const int marginX = W / 10;
  const int marginY = H / 10;
  const int gw = layout->Width(PaintCanvas());
  const int gh = layout->Height();
  if (gw == 0 || gh == 0) return std::nullopt;
  if (!zoom_.IsFitted()) return ZoomedDrawingRect(gw, gh);
  const int sx = static_cast<int>(static_cast<double>(availW) / gw);
  const int sy = static_cast<int>(static_cast<double>(availH) / gh);
  const int s = std::min({sx, sy, kMaxPixelsPerUnit});
  int w = gw * s;
  int h = gh * s;
  // A term wider or taller than the view in units still fits, at a
  // fraction of a pixel per unit.
  if (s == 0) {
    const double scale = std::min(static_cast<double>(availW) / gw, static_cast<double>(availH) / gh);
    w = std::max(1, static_cast<int>(gw * scale));
    h = std::max(1, static_cast<int>(gh * scale));
  }
  return TRect{(availW - w) / 2 + marginX, (availH - h) / 2 + marginY, (availW + w) / 2 + marginX,
               (availH + h) / 2 + marginY};
}

void TDrawingView::PaintBoxPaint(QPainter& painter, const QRect& exposed) {
  const TTermColours colours = ScreenTermColours(PaintBox->palette());
  const QColor background = QtColour(colours.background);
  const TTermLayout* layout = ShownLayout();
  paintedDrawing_ = PaintBox->rect();
  if (ShownTerm() && (!layout || TooBigToDraw(*layout, PaintCanvas()))) {
    painter.fillRect(PaintBox->rect(), background);
    painter.drawText(PaintBox->rect(), Qt::AlignCenter, QString::fromUtf8(kTooBigToDrawText));
    return;
  }
  const std::optional<TRect> rect = DrawingRect();
  if (!rect || rect->Width() <= 0 || rect->Height() <= 0) {
    painter.fillRect(exposed, background);
    paintedDrawing_ = QRect();
    return;
  }
  const TTermLayout& shown = *layout;
  // The background around the drawing; the fitted drawing covers its own
  // rectangle, and a wide box is not filled twice.
  const QRect drawing(rect->left, rect->top, rect->Width(), rect->Height());
  if (spacingView_ || !zoom_.IsFitted()) {
    painter.fillRect(exposed, background);
  } else {
    paintedDrawing_ = drawing;
    for (const QRect& around : QRegion(exposed).subtracted(QRegion(drawing))) painter.fillRect(around, background);
  }
  // Until a strip says otherwise, a highlight may lie anywhere on the drawing.
  paintedHighlight_ = drawing;
  if (spacingView_) {
    const TPainterTarget target(*paintCanvas_, painter);
    TCanvas& canvas = PaintCanvas();
    canvas.SetBrushColor(colours.background);
    canvas.SetPenColor(colours.background);
    canvas.FillRect(*rect);
    DrawShaded(canvas, shown, *rect, Shading(), true);
    return;
  }
  if (!zoom_.IsFitted()) {
    PaintZoomed(painter, *rect, exposed);
    return;
  }
  // The picture is drawn off-screen and copied in one go.
  const int w = rect->Width(), h = rect->Height();
  const qreal ratio = PaintBox->devicePixelRatioF();
  const TCellShading shading = Shading();
  const TSelection* selection = shading.selection;
  const TColumnsDrawing drawn = [&](int left, int width, std::int32_t firstColumn, std::int32_t endColumn,
                                    const TCellShading& shaded) {
    QImage bitmap = BlankPicture(width, h, ratio, shaded.colours.background);
    QPainter offscreen(&bitmap);
    const TPainterTarget target(*paintCanvas_, offscreen);
    DrawShadedColumns(PaintCanvas(), shown, {-left, 0, w - left, h}, shaded, firstColumn, endColumn);
    return bitmap;
  };
  if (!PaintsThroughKeptPicture()) {
    painter.drawImage(rect->left, rect->top, drawn(0, w, 0, shown.Term().ColumnCount(), shading));
    return;
  }
  // The kept picture has the changed cells shaded: they stay while the
  // selection moves.
  const TCellShading unselectedShading{nullptr, shading.changed, shading.colours};
  TUnselectedPicture::Key key{shown.Term(), w, h, ratio, PaintBox->logicalDpiX(), PaintBox->logicalDpiY(),
                              TUnselectedPicture::ShadedCells(shading.changed), shading.colours};
  const QImage* unselected = unselectedPicture_.Find(key);
  if (!unselected) {
    TDrawnTerm now = DrawnFrom(shown, shown.Spans(PaintCanvas(), {0, 0, w, h}));
    QImage picture = PictureSharingColumns(key, now, drawn);
    if (picture.isNull()) picture = drawn(0, w, 0, shown.Term().ColumnCount(), unselectedShading);
    unselected = &unselectedPicture_.Keep(std::move(key), std::move(picture), std::move(now));
  }
  painter.drawImage(rect->left, rect->top, *unselected);
  paintedHighlight_ = QRect();
  if (!selection || selection->Count() == 0) return;
  const THighlightBand band = BandOf(shown.Spans(PaintCanvas(), {0, 0, w, h}), *selection, w);
  if (band.right <= band.left) return;
  paintedHighlight_ = QRect(rect->left + band.left, rect->top, band.right - band.left, h);
  if (!paintedHighlight_.intersects(exposed)) return;
  const QImage strip =
      drawn(band.drawnLeft, band.drawnRight - band.drawnLeft, band.firstColumn, band.endColumn, shading);
  const int devicePixels = static_cast<int>(ratio);
  painter.drawImage(QPoint(rect->left + band.left, rect->top), strip,
                    QRect((band.left - band.drawnLeft) * devicePixels, 0, (band.right - band.left) * devicePixels,
                          h * devicePixels));
}

// A typed term mostly keeps the columns before and after the edit where
// they were: the new unselected picture takes those from the kept one and
// draws only the columns between, whole, as a strip. Null where the kept
// picture shares nothing with it, or was drawn at another height, screen
// or shading.
QImage TDrawingView::PictureSharingColumns(const TUnselectedPicture::Key& key, const TDrawnTerm& now,
                                           const TColumnsDrawing& drawn) {
  const QImage* kept = unselectedPicture_.Kept();
  if (!kept) return {};
  const TUnselectedPicture::Key& keptKey = unselectedPicture_.KeptKey();
  if (keptKey.height != key.height || keptKey.pixelRatio != key.pixelRatio || keptKey.dpiX != key.dpiX ||
      keptKey.dpiY != key.dpiY || keptKey.colours != key.colours || !keptKey.shadedCells.empty() ||
      !key.shadedCells.empty())
    return {};
  const TSharedColumns shared = SharedColumns(unselectedPicture_.KeptDrawing(), now);
  if (shared.prefix == 0 && shared.suffix == 0) return {};
  const int w = key.width, h = key.height;
  const std::int32_t n = now.term.ColumnCount();
  const int seamLeft = now.spans[static_cast<std::size_t>(shared.prefix)].x;
  const int seamRight = now.spans[static_cast<std::size_t>(n - shared.suffix)].x;
  const THighlightBand band = BandOver(now.spans, seamLeft - kColumnReach, seamRight + kColumnReach, w);
  const int devicePixels = static_cast<int>(key.pixelRatio);
  QImage picture = BlankPicture(w, h, key.pixelRatio, key.colours.background);
  QPainter onto(&picture);
  onto.setCompositionMode(QPainter::CompositionMode_Source);
  onto.drawImage(QPoint(0, 0), *kept, QRect(0, 0, band.left * devicePixels, h * devicePixels));
  onto.drawImage(QPoint(band.right, 0), *kept,
                 QRect((band.right - shared.shift) * devicePixels, 0, (w - band.right) * devicePixels, h * devicePixels));
  if (band.right > band.left) {
    const QImage strip = drawn(band.drawnLeft, band.drawnRight - band.drawnLeft, band.firstColumn, band.endColumn,
                               TCellShading{nullptr, nullptr, key.colours});
    onto.drawImage(QPoint(band.left, 0), strip,
                   QRect((band.left - band.drawnLeft) * devicePixels, 0, (band.right - band.left) * devicePixels,
                         h * devicePixels));
  }
  return picture;
}

void TDrawingView::InvalidateDrawing() {
  if (const std::optional<TRect> rect = DrawingRect())
    PaintBox->update(rect->left, rect->top, rect->Width(), rect->Height());
}

void TDrawingView::InvalidateDrawingErased() { PaintBox->update(); }

// Only whole device pixels shift a strip's drawing without changing it; a
// zoomed drawing and the Spacing view are drawn straight on the box.
bool TDrawingView::PaintsThroughKeptPicture() const {
  const qreal ratio = PaintBox->devicePixelRatioF();
  return zoom_.IsFitted() && !spacingView_ && ratio == std::floor(ratio);
}

// A moved selection changes the drawing only where the old highlight was
// painted and where the new one goes.
void TDrawingView::InvalidateHighlight() {
  if (!PaintsThroughKeptPicture()) {
    InvalidateDrawing();
    return;
  }
  const std::optional<TRect> rect = DrawingRect();
  if (!rect) return;
  QRegion changed(paintedHighlight_);
  const TSelection* selection = Shading().selection;
  if (selection && selection->Count() > 0) {
    const int w = rect->Width(), h = rect->Height();
    const THighlightBand band = BandOf(ShownLayout()->Spans(PaintCanvas(), {0, 0, w, h}), *selection, w);
    if (band.right > band.left) changed += QRect(rect->left + band.left, rect->top, band.right - band.left, h);
  }
  PaintBox->update(changed);
}
