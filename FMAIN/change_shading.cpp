// View > Show Changes: the cells the shown step changed, shaded beneath the
// selection, and the View menu's switch for it, remembered between runs.
#include <QAction>
#include <QMenu>

#include "platform/model_event_presenter.h"
#include "platform/settings.h"
#include "FMAIN/single_form.h"
#include "rules/step_changes.h"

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
// A region stored in a file may not fit its term: that shows as nothing
// traced, without the model's beeps and messages.
void TSingleForm::UpdateChangedCells() {
  changedCells_.reset();
  if (!showChanges_) return;
  const TQuietModelEvents quiet;
  changedCells_ = ChangedCells(session_.Proof(), session_.CurrentIndex());
}

TCellShading TSingleForm::Shading() const {
  return {session_.Selection(), changedCells_ ? &*changedCells_ : nullptr};
}
