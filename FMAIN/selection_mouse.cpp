// How mouse presses and drags on the drawing become the selection.
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>

#include "paint_box.h"
#include "single_form.h"

bool TSingleForm::CanSelect() {
  if (atLastStep_) return true;
  const TStep* next = proof_->Step(currentIndex_ + 1);
  return !next || next->rule == kManualRule;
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
