// How mouse presses and drags on the drawing become the selection.
#include "FMAIN/paint_box.h"
#include "session/proof_session.h"
#include "FMAIN/drawing_view.h"

// An anchor column of -1 stands for no selection, and is shown even when nothing needs redrawing.
void TDrawingView::SetSelection(const TSelectionPoints& points, bool record) {
  if (!ShownTerm()) return;
  const bool none = points.anchor.column == -1;
  const bool redraw = session_.SetSelection(points, record);
  // Points that do not trace leave the selection and its text as they are.
  if (redraw || none) ShowSelection(redraw);
}

void TDrawingView::ClearSelection() {
  if (!ShownTerm()) return;
  ShowSelection(session_.ClearSelection());
}

void TDrawingView::ShowSelection(bool redraw) {
  if (redraw) InvalidateHighlight();
  owner_.SelectionChanged();
}

// The layout is used unchecked, so callers get a drawing rectangle first.
std::optional<TCellPoint> TDrawingView::HitTest(const TRect& rect, int x, int y) {
  TCellPoint point;
  if (!ShownLayout()->HitTest(PaintCanvas(), x, y, rect, point)) return std::nullopt;
  return point;
}

void TDrawingView::PaintBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  owner_.DrawingPressed();
  if (!session_.CanSelect()) return;

  if (button == Qt::RightButton) {
    if (session_.Selection()) {
      const std::optional<TRect> rect = DrawingRect();
      const std::optional<TCellPoint> hit = rect ? HitTest(*rect, x, y) : std::nullopt;
      // A right press inside the selection keeps it, so the menu on release acts on it. Elsewhere
      // the press counts as a whole left click, whose release half also ends the drag.
      if (hit && session_.SelectionHolds(*hit)) return;
    }
    PaintBoxMouseDown(Qt::LeftButton, shift, x, y);
    PaintBoxMouseUp(Qt::LeftButton, shift, x, y, {});
    return;
  }
  if (button != Qt::LeftButton) return;

  if (session_.Selection() && (shift & Qt::ShiftModifier)) {
    // The move handler does nothing unless a drag is on. It keeps the old anchor and the column
    // position of the last plain press.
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
    // At an earlier step, a press beside the term leaves the selection alone.
    if (session_.AtLastStep()) ClearSelection();
    dragging_ = false;
    return;
  }
  SetSelection({*hit, *hit, *hit}, true);
  dragging_ = true;
  pressX_ = x;
  PaintBox->repaint();
}

void TDrawingView::PaintBoxMouseMove(Qt::KeyboardModifiers, int x, int y) {
  if (!dragging_) return;
  const std::optional<TRect> rect = DrawingRect();
  if (!rect) return;
  // One point is taken straight above or below the press, the other under the pointer. If either
  // misses the term, the last selection stays.
  const std::optional<TCellPoint> vertical = HitTest(*rect, pressX_, y);
  const std::optional<TCellPoint> horizontal = HitTest(*rect, x, y);
  if (!vertical || !horizontal) return;
  SetSelection({session_.SelectionPoints().anchor, *vertical, *horizontal}, true);
}

void TDrawingView::PaintBoxMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
                                  QPoint global) {
  if (button == Qt::RightButton) {
    if (!session_.Selection()) return;
    owner_.RuleMenuRequested(global);
    return;
  }
  if (button == Qt::LeftButton && dragging_) {
    // The release may lie where no move was reported, so its position is applied before the drag
    // ends.
    PaintBoxMouseMove(shift, x, y);
    dragging_ = false;
  }
}
