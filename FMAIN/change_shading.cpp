// View > Show Changes: the cells the shown step changed, shaded beneath the
// selection; the choice is remembered between runs.
#include "FMAIN/drawing_colours.h"
#include "FMAIN/drawing_view.h"
#include "FMAIN/paint_box.h"
#include "platform/settings.h"
#include "session/proof_session.h"

void TDrawingView::ViewChangesClick(bool show) {
  showChanges_ = show;
  Settings::SetShowChanges(show);
  UpdateChangedCells();
  InvalidateDrawing();
}

// Worked out when a step is shown or its term typed, not at every paint.
void TDrawingView::UpdateChangedCells() {
  changedCells_.reset();
  if (!showChanges_) return;
  changedCells_ = session_.ShownStepChanges();
}

TCellShading TDrawingView::Shading() const {
  return {session_.Selection(), changedCells_ ? &*changedCells_ : nullptr, ScreenTermColours(PaintBox->palette())};
}
