// The step list beside the drawing and the marks it shows: every change of
// the proof's steps goes through StepsChanged.
#include <QAction>
#include <QMenu>

#include "settings.h"
#include "single_form.h"
#include "step_list_dock.h"
#include "step_marks.h"

void TSingleForm::BuildStepList() {
  // The worker tells this window through its event queue; the marks are
  // taken on the interface thread.
  stepMarks_ = std::make_unique<TStepMarks>(
      [this] { QMetaObject::invokeMethod(this, [this] { TakeStepMarks(); }, Qt::QueuedConnection); });
  stepList_ = new TStepListDock(*stepMarks_, this);
  addDockWidget(Qt::LeftDockWidgetArea, stepList_);
  connect(stepList_, &TStepListDock::StepChosen, this, [this](int step) { GoToStep(step); });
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

void TSingleForm::StepsChanged(int first) {
  stepMarks_->StepsChanged(*proof_, first);
  stepList_->StepsChanged(*proof_, first);
}

void TSingleForm::TakeStepMarks() { stepList_->MarksChanged(stepMarks_->TakeResults()); }
