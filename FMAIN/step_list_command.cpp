// The step list beside the drawing and the marks it shows; the session
// keeps the marks and tells of every change of the proof's steps.
#include <QAction>
#include <QMenu>

#include "platform/settings.h"
#include "FMAIN/single_form.h"
#include "FMAIN/step_list_dock.h"
#include "session/step_marks.h"

void TSingleForm::BuildStepList() {
  // The worker tells this window through its event queue; the marks are
  // taken on the interface thread.
  session_.KeepStepMarks(
      [this] { QMetaObject::invokeMethod(this, [this] { TakeStepMarks(); }, Qt::QueuedConnection); });
  stepList_ = new TStepListDock(*session_.Marks(), this);
  addDockWidget(Qt::LeftDockWidgetArea, stepList_);
  connect(stepList_, &TStepListDock::StepChosen, this, [this](int step) { RunCommand([&] { GoToStep(step); }); });
}

void TSingleForm::AddStepListEntry(QMenu* view) {
  view->addSeparator();
  viewStepList_ = view->addAction(QStringLiteral("Step &List"));
  viewStepList_->setObjectName(QStringLiteral("ViewStepList"));
  viewStepList_->setCheckable(true);
  viewStepList_->setChecked(Settings::StepListShown());
  stepList_->setVisible(viewStepList_->isChecked());
  connect(viewStepList_, &QAction::toggled, this, [this](bool shown) {
    stepList_->setVisible(shown);
    Settings::SetStepListShown(shown);
  });
}

void TSingleForm::StepsChanged(std::int32_t first) {
  stepList_->StepsChanged(session_.Proof(), first);
  UpdateCheckStatus();
}

void TSingleForm::TakeStepMarks() {
  if (TStepMarks* marks = session_.Marks()) stepList_->MarksChanged(marks->TakeResults());
  UpdateCheckStatus();
}
