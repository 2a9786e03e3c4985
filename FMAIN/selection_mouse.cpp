// The drawing: where it goes in the paint box, how it is painted, and how
// mouse presses and drags become the selection.
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

#include "paint_box.h"
#include "painter_target.h"
#include "single_form.h"

namespace {
constexpr int kMaxPixelsPerUnit = 100;
constexpr TColor kBackground = kWhite;
}  // namespace

// A white picture that measures text as the paint box does, so that it
// matches the layout made there; sharp on screens of any pixel ratio.
QImage TSingleForm::BlankPicture(int width, int height, qreal pixelRatio) const {
  QImage picture(qRound(width * pixelRatio), qRound(height * pixelRatio), QImage::Format_RGB32);
  picture.setDevicePixelRatio(pixelRatio);
  picture.setDotsPerMeterX(qRound(PaintBox->logicalDpiX() / 0.0254));
  picture.setDotsPerMeterY(qRound(PaintBox->logicalDpiY() / 0.0254));
  picture.fill(Qt::white);
  return picture;
}

std::optional<TRect> TSingleForm::DrawingRect() {
  TGrid* grid = CurrentGrid();
  if (!grid) return std::nullopt;
  const int W = PaintBox->width();
  const int H = PaintBox->height();
  const int availW = W * 8 / 10;
  const int availH = H * 8 / 10;
  const int marginX = W / 10;
  const int marginY = H / 10;
  EnsureCurrentLayout();
  const int gw = grid->Width(PaintCanvas());
  const int gh = grid->Height();
  if (gw == 0 || gh == 0) return std::nullopt;
  const int sx = static_cast<int>(static_cast<double>(availW) / gw);
  const int sy = static_cast<int>(static_cast<double>(availH) / gh);
  const int s = std::min({sx, sy, kMaxPixelsPerUnit});
  const int w = gw * s;
  const int h = gh * s;
  return TRect{(availW - w) / 2 + marginX, (availH - h) / 2 + marginY, (availW + w) / 2 + marginX,
               (availH + h) / 2 + marginY};
}

void TSingleForm::EnsureCurrentLayout() {
  if (TGrid* grid = CurrentGrid()) grid->EnsureLayout(PaintCanvas());
}

void TSingleForm::PaintBoxPaint(QPainter& painter) {
  painter.fillRect(PaintBox->rect(), Qt::white);
  const std::optional<TRect> rect = DrawingRect();
  if (!rect || rect->Width() <= 0 || rect->Height() <= 0) return;
  TGrid& grid = *CurrentGrid();
  if (spacingView_) {
    const TPainterTarget target(*paintCanvas_, painter);
    TCanvas& canvas = PaintCanvas();
    canvas.SetBrushColor(kBackground);
    canvas.SetPenColor(kBackground);
    canvas.FillRect(*rect);
    grid.Draw(canvas, *rect, currentSelection_.get(), true);
    return;
  }
  // The picture is drawn off-screen and copied in one go.
  QImage bitmap = BlankPicture(rect->Width(), rect->Height(), PaintBox->devicePixelRatioF());
  {
    QPainter offscreen(&bitmap);
    const TPainterTarget target(*paintCanvas_, offscreen);
    grid.Draw(PaintCanvas(), {0, 0, rect->Width(), rect->Height()}, currentSelection_.get(), false);
  }
  painter.drawImage(rect->left, rect->top, bitmap);
}

void TSingleForm::InvalidateDrawing() {
  if (const std::optional<TRect> rect = DrawingRect())
    PaintBox->update(rect->left, rect->top, rect->Width(), rect->Height());
}

void TSingleForm::InvalidateDrawingErased() { PaintBox->update(); }

bool TSingleForm::CanSelect() {
  if (atLastStep_) return true;
  const TStep* next = proof_->Step(currentIndex_ + 1);
  return !next || next->rule == 1;
}

TRegion TSingleForm::CurrentRegion() {
  TGrid* grid = CurrentGrid();
  if (!grid) return {};
  return grid->RegionFromPoints(anchorPoint_, verticalPoint_, horizontalPoint_);
}

QString TSingleForm::SelectionText() const {
  if (!currentSelection_) return {};
  const CellSpan first = currentSelection_->Get(0);
  return QStringLiteral("(%1,%2),%3,%4")
      .arg(SpanFirst(first))
      .arg(SpanEnd(first))
      .arg(currentSelection_->firstColumn)
      .arg(currentSelection_->firstColumn + currentSelection_->Count());
}

void TSingleForm::SetSelection(TCellPoint pA, TCellPoint pV, TCellPoint pH, bool record) {
  TStep* step = CurrentStep();
  if (!step) return;
  if (pA.column == -1) {
    anchorPoint_.column = -1;
    if (currentSelection_) {
      currentSelection_.reset();
      InvalidateDrawing();
    }
    EdSel->setText(SelectionText());
    if (record) {
      step->region.anchorEdge = -1;
      if (!atLastStep_) SetModified(true);
    }
    return;
  }
  const TRegion region = step->grid->RegionFromPoints(pA, pV, pH);
  std::unique_ptr<TSelection> traced = step->grid->SelectionOf(region);
  if (!traced) return;
  anchorPoint_ = pA;
  verticalPoint_ = pV;
  horizontalPoint_ = pH;
  currentSelection_ = std::move(traced);
  EdSel->setText(SelectionText());
  if (record) {
    step->region = region;
    if (!atLastStep_) SetModified(true);
  }
  InvalidateDrawing();
}

void TSingleForm::ClearSelection() {
  anchorPoint_.column = -1;
  SetSelection(anchorPoint_, verticalPoint_, horizontalPoint_, true);
}

std::optional<TCellPoint> TSingleForm::HitTest(const TRect& rect, int x, int y) {
  TCellPoint point;
  if (!CurrentGrid()->HitTest(PaintCanvas(), x, y, rect, point)) return std::nullopt;
  return point;
}

void TSingleForm::PaintBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  Panel->setFocus(Qt::MouseFocusReason);
  UpdateEditMenu();
  if (!CanSelect()) return;

  if (button == Qt::RightButton) {
    if (currentSelection_) {
      const std::optional<TRect> rect = DrawingRect();
      const std::optional<TCellPoint> hit = rect ? HitTest(*rect, x, y) : std::nullopt;
      if (hit) {
        TGrid& grid = *CurrentGrid();
        if (grid.RegionContains(grid.RegionFromPoints(*hit, *hit, *hit), CurrentRegion())) return;
      }
    }
    PaintBoxMouseDown(Qt::LeftButton, shift, x, y);
    PaintBoxMouseUp(Qt::LeftButton, shift, x, y, {});
    return;
  }
  if (button != Qt::LeftButton) return;

  if (currentSelection_ && (shift & Qt::ShiftModifier)) {
    dragging_ = true;
    PaintBoxMouseMove(shift, x, y);
    dragging_ = false;
    return;
  }
  const std::optional<TRect> rect = DrawingRect();
  if (!rect) {
    ClearSelection();
    dragging_ = false;
    return;
  }
  const std::optional<TCellPoint> hit = HitTest(*rect, x, y);
  if (!hit) {
    if (atLastStep_) ClearSelection();
    dragging_ = false;
    return;
  }
  SetSelection(*hit, *hit, *hit, true);
  dragging_ = true;
  pressX_ = x;
  PaintBox->repaint();
}

void TSingleForm::PaintBoxMouseMove(Qt::KeyboardModifiers, int x, int y) {
  if (!dragging_) return;
  const std::optional<TRect> rect = DrawingRect();
  if (!rect) return;
  const std::optional<TCellPoint> vertical = HitTest(*rect, pressX_, y);
  const std::optional<TCellPoint> horizontal = HitTest(*rect, x, y);
  if (!vertical || !horizontal) return;
  SetSelection(anchorPoint_, *vertical, *horizontal, true);
}

void TSingleForm::PaintBoxMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
                                  QPoint global) {
  if (button == Qt::RightButton) {
    if (!currentSelection_) return;
    ShowRuleMenu(global);
    return;
  }
  if (button == Qt::LeftButton && dragging_) {
    PaintBoxMouseMove(shift, x, y);
    dragging_ = false;
  }
}
