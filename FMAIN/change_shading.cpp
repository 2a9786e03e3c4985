// View > Show Changes: the cells the shown step changed, shaded beneath the
// selection, and the View menu's switch for it, remembered between runs.
#include <QAction>
#include <QMenu>

#include "platform/settings.h"
#include "FMAIN/single_form.h"

void TSingleForm::BuildChangesEntry(QMenu* view) {
  viewChanges_ = view->addAction(QStringLiteral("Show &Changes"));
  viewChanges_->setObjectName(QStringLiteral("ViewChanges"));
  viewChanges_->setCheckable(true);
  showChanges_ = Settings::ShowChanges();
  viewChanges_->setChecked(showChanges_);
  ConnectCommand(viewChanges_, [this] { ViewChangesClick(viewChanges_->isChecked()); });
}

void TSingleForm::ViewChangesClick(bool show) {
  showChanges_ = show;
  Settings::SetShowChanges(show);
  UpdateChangedCells();
  InvalidateDrawing();
}

// Worked out when a step is shown or its term typed, not at every paint.
void TSingleForm::UpdateChangedCells() {
  changedCells_.reset();
  if (!showChanges_) return;
  changedCells_ = session_.ShownStepChanges();
}

TCellShading TSingleForm::Shading() const {
  return {session_.Selection(), changedCells_ ? &*changedCells_ : nullptr};
}
