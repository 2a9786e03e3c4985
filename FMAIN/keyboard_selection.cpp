// The drawing's keys while it has the focus: Shift and an arrow grow or
// shrink the selection, the Menu key and Shift+F10 open the rule menu at
// the selection. The plain arrows stay the step keys.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <algorithm>

#include "FMAIN/paint_box.h"
#include "drawing/selection_bounds.h"
#include "FMAIN/drawing_view.h"
#include "session/proof_session.h"

namespace {
std::optional<TSelectionMove> SelectionMoveOf(const QKeyEvent& event) {
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Up: return TSelectionMove::kCellUp;
    case Qt::Key_Down: return TSelectionMove::kCellDown;
    case Qt::Key_Left: return TSelectionMove::kColumnLeft;
    case Qt::Key_Right: return TSelectionMove::kColumnRight;
    default: return std::nullopt;
  }
}

bool OpensRuleMenu(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
         (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}
}  // namespace

bool TDrawingView::DrawingKeyEvent(QEvent& event) {
  // Where the window system turns the Menu key into a context menu event,
  // that event comes first; the key press then finds the menu open.
  if (event.type() == QEvent::ContextMenu) {
    if (static_cast<QContextMenuEvent&>(event).reason() != QContextMenuEvent::Keyboard) return false;
    ShowRuleMenuAtSelection();
    return true;
  }
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  if (const std::optional<TSelectionMove> move = SelectionMoveOf(key)) {
    MoveSelectionByKey(*move);
    return true;
  }
  if (OpensRuleMenu(key)) {
    ShowRuleMenuAtSelection();
    return true;
  }
  return false;
}

void TDrawingView::MoveSelectionByKey(TSelectionMove move) {
  const TGrid* grid = ShownTerm();
  if (!grid || !session_.CanSelect()) return;
  TSelectionPoints points = session_.SelectionPoints();
  if (!session_.Selection()) points.anchor.column = -1;
  if (const std::optional<TSelectionPoints> moved = MovedSelection(*grid, points, move)) SetSelection(*moved, true);
  ScrollSelectionIntoView();
}

// The menu opens below the selection's left end, inside the drawing.
void TDrawingView::ShowRuleMenuAtSelection() {
  if (!session_.Selection() || owner_.RuleMenuOpen()) return;
  ScrollSelectionIntoView();
  QPoint at = PaintBox->rect().center();
  if (const std::optional<TRect> rect = DrawingRect()) {
    if (const std::optional<TRect> bounds = SelectionBounds(PaintCanvas(), *ShownLayout(), *rect, *session_.Selection()))
      at = QPoint(std::clamp(bounds->left, 0, PaintBox->width() - 1), std::clamp(bounds->bottom, 0, PaintBox->height() - 1));
  }
  owner_.RuleMenuRequested(PaintBox->mapToGlobal(at));
}
