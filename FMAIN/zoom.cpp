// Zoom and pan: a chosen scale for the drawing, and the scroll bars that
// move a drawing larger than the view.
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "FMAIN/column_reach.h"
#include "drawing/drawn_size.h"
#include "FMAIN/paint_box.h"
#include "platform/painter_target.h"
#include "drawing/selection_bounds.h"
#include "drawing/layout.h"
#include "drawing/wire_band.h"
#include "FMAIN/drawing_view.h"
#include "session/proof_session.h"

namespace {
// Room around a scrolled drawing, so that its ends clear the scroll bars.
constexpr int kPanMargin = 8;

// Where a drawing `extent` pixels long starts in a view `view` pixels long:
// centred while it fits, else moved by the bar.
int PlaceOnAxis(int extent, int view, int margin, const QScrollBar& bar) {
  if (extent + 2 * margin <= view) return (view - extent) / 2;
  return margin - bar.value();
}

// The room kept around a scrolled drawing, its bar included.
int PanMargin(const QScrollBar& bar) { return kPanMargin + bar.sizeHint().height(); }

// The bar's range for such a drawing; hidden while it fits.
void FitBar(QScrollBar& bar, int extent, int view, int margin) {
  const int range = std::max(0, extent + 2 * margin - view);
  bar.setRange(0, range);
  bar.setPageStep(std::max(1, view));
  bar.setSingleStep(std::max(1, view / 20));
  if (bar.isVisibleTo(bar.parentWidget()) != (range > 0)) bar.setVisible(range > 0);
}
}  // namespace

void TDrawingView::ViewZoomInClick() { ZoomAround(true, PaintBox->rect().center()); }

void TDrawingView::ViewZoomOutClick() { ZoomAround(false, PaintBox->rect().center()); }

void TDrawingView::BuildPanBars() {
  for (QScrollBar** bar : {&panX_, &panY_}) {
    *bar = new QScrollBar(bar == &panX_ ? Qt::Horizontal : Qt::Vertical, PaintBox);
    (*bar)->setFocusPolicy(Qt::NoFocus);
    (*bar)->hide();
    QObject::connect(*bar, &QScrollBar::valueChanged, PaintBox, [this] { InvalidateDrawingErased(); });
  }
  panX_->setObjectName(QStringLiteral("PanX"));
  panY_->setObjectName(QStringLiteral("PanY"));
  PaintBox->onZoomWheel = [this](int steps, QPoint at) {
    for (int i = 0; i < std::abs(steps); ++i) ZoomAround(steps > 0, at);
  };
}

int TDrawingView::PixelsPerUnit() {
  const std::optional<TRect> rect = DrawingRect();
  if (!rect) return 0;
  return rect->Width() / ShownLayout()->Width(PaintCanvas());
}

double TDrawingView::DrawnPixelsPerUnit() {
  const std::optional<TRect> rect = DrawingRect();
  if (!rect) return 0;
  return static_cast<double>(rect->Width()) / ShownLayout()->Width(PaintCanvas());
}

std::optional<TRect> TDrawingView::ZoomedDrawingRect(int termWidth, int termHeight) {
  const int scale = *zoom_.PixelsPerUnit();
  const int w = termWidth * scale;
  const int h = termHeight * scale;
  const int W = PaintBox->width();
  const int H = PaintBox->height();
  const int margin = PanMargin(*panX_);
  FitBar(*panX_, w, W, margin);
  FitBar(*panY_, h, H, margin);
  // Where both bars show, they leave the corner between them free.
  const int across = panX_->isVisibleTo(PaintBox) && panY_->isVisibleTo(PaintBox);
  panX_->setGeometry(0, H - panX_->sizeHint().height(), W - across * panY_->sizeHint().width(), panX_->sizeHint().height());
  panY_->setGeometry(W - panY_->sizeHint().width(), 0, panY_->sizeHint().width(), H - across * panX_->sizeHint().height());
  const int left = PlaceOnAxis(w, W, margin, *panX_);
  const int top = PlaceOnAxis(h, H, margin, *panY_);
  return TRect{left, top, left + w, top + h};
}

// A zoomed drawing may be far larger than the view: only the columns in
// view are drawn, straight onto the screen.
// Only the columns reaching into the part of the box being painted: the
// painter is clipped to it, so the others would leave no mark.
void TDrawingView::PaintZoomed(QPainter& painter, const TRect& rect, const QRect& exposed) {
  const TTermLayout& layout = *ShownLayout();
  const std::vector<TColumnSpan>& spans = layout.Spans(PaintCanvas(), rect);
  const QRect inBox = exposed & PaintBox->rect();
  const TColumnRange inView = ColumnsReaching(spans, layout.Term().ColumnCount(), inBox.left(), inBox.right() + 1);
  if (inView.end <= inView.first) return;
  const TPainterTarget target(*paintCanvas_, painter);
  DrawShadedColumns(PaintCanvas(), layout, rect, Shading(), inView.first, inView.end);
}

// A selection moved by the keys, or about to get the rule menu, is
// scrolled into view.
void TDrawingView::ScrollSelectionIntoView() {
  if (zoom_.IsFitted() || !session_.Selection()) return;
  const std::optional<TRect> rect = DrawingRect();
  if (!rect) return;
  const TTermLayout& layout = *ShownLayout();
  const std::optional<TRect> bounds = SelectionBounds(PaintCanvas(), layout, *rect, *session_.Selection());
  if (!bounds) return;
  const int margin = PanMargin(*panX_);
  const auto reveal = [margin](QScrollBar& bar, int low, int high, int view) {
    if (!bar.isVisibleTo(bar.parentWidget())) return;
    if (high > view - margin) bar.setValue(bar.value() + high - (view - margin));
    if (low < margin) bar.setValue(bar.value() - (margin - low));
  };
  // A selection wider than the view shows its moving end.
  int left = bounds->left, right = bounds->right;
  if (right - left > PaintBox->width() - 2 * margin) {
    const std::vector<TColumnSpan>& spans = layout.Spans(PaintCanvas(), *rect);
    const std::size_t moving = static_cast<std::size_t>(
        std::clamp(session_.SelectionPoints().horizontal.column, 0, layout.Term().ColumnCount() - 1));
    left = spans[moving].x;
    right = spans[moving].x + spans[moving].width;
  }
  reveal(*panX_, left, right, PaintBox->width());
  reveal(*panY_, bounds->top, bounds->bottom, PaintBox->height());
}

// Zooms keeping the term's point under `at` where it is, as far as the
// drawing can scroll.
void TDrawingView::ZoomAround(bool larger, QPoint at) {
  const std::optional<TRect> before = DrawingRect();
  if (!before) return;
  // A fitted wide term shows a fraction of a pixel per unit.
  const int termWidth = ShownLayout()->Width(PaintCanvas());
  const double exact = static_cast<double>(before->Width()) / termWidth;
  if (exact <= 0) return;
  const int shown = PixelsPerUnit();
  const double unitX = (at.x() - before->left) / exact;
  const double unitY = (at.y() - before->top) / exact;
  if (larger)
    zoom_.ZoomIn(shown);
  else
    zoom_.ZoomOut(shown);
  const int scale = *zoom_.PixelsPerUnit();
  DrawingRect();  // the bars' ranges at the new scale
  const int margin = PanMargin(*panX_);
  panX_->setValue(static_cast<int>(margin - at.x() + unitX * scale + 0.5));
  panY_->setValue(static_cast<int>(margin - at.y() + unitY * scale + 0.5));
  InvalidateDrawingErased();
}

void TDrawingView::ViewFitWidthClick() {
  const TTermLayout* layout = ShownLayout();
  if (!layout || TooBigToDraw(*layout, PaintCanvas())) return;
  zoom_.FitWidth(PaintBox->width() * 8 / 10, layout->Width(PaintCanvas()));
  panX_->setValue(0);
  panY_->setValue(0);
  // Taller than the view, the term shows its wires in the middle: its
  // slices may keep wide empty margins above and below them.
  if (const std::optional<TRect> rect = DrawingRect(); rect && panY_->isVisibleTo(PaintBox)) {
    const TWireBand wires = WireBand(*layout);
    const std::int64_t middle = (wires.top + wires.bottom) / 2 * *zoom_.PixelsPerUnit() / kLayoutScale;
    panY_->setValue(static_cast<int>(rect->top + middle - PaintBox->height() / 2));
  }
  InvalidateDrawingErased();
}

void TDrawingView::ViewActualSizeClick() { ShowFirstView(); }

void TDrawingView::ShowFirstView() {
  zoom_.ActualSize();
  panX_->setValue(0);
  panY_->setValue(0);
  panX_->hide();
  panY_->hide();
  InvalidateDrawingErased();
}
