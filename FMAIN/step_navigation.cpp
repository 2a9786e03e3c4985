// Showing a step, and moving from step to step with the navigator and the
// step keys.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "model_event_presenter.h"
#include "rule_applicability.h"
#include "single_form.h"
#include "step_list_dock.h"

void TSingleForm::GoToStep(int index) {
  if (!proof_ || index < 0 || index >= proof_->StepCount() || index == currentIndex_) return;
  atLastStep_ = index == proof_->StepCount() - 1;
  currentIndex_ = index;
  UpdateUndoMenu();

  {
    const QSignalBlocker quiet(navigator_);
    navigator_->setRange(0, proof_->StepCount() - 1);
    navigator_->setValue(index);
    navigator_->setEnabled(proof_->StepCount() > 1);
  }
  stepList_->ShowCurrentStep(index);
  TStep& step = *proof_->Step(index);
  step.grid->EnsureLayout(PaintCanvas());
  StepNum->setText(QString::number(index) + u'.');
  Key->setChecked(step.key);

  const bool wasUpdating = updatingEditor_;
  updatingEditor_ = true;
  Ed->setPlainText(QString::fromStdString(step.grid->ToText()) + u'\n' + QString::fromStdString(step.comment));
  updatingEditor_ = wasUpdating;
  Ed->setReadOnly(!StepIsEditable(index));
  UpdateReadBackNote();

  InvalidateDrawingErased();
  ShowStepRegion(step);
}

// A stored region comes from a file and may not fit the term; it then shows
// as no selection, without the model's beeps and messages.
void TSingleForm::ShowStepRegion(TStep& step) {
  const TQuietModelEvents quiet;
  const bool fits = step.region.IsNone() || RegionSelectsCells(*step.grid, step.region);
  if (!fits || !step.grid->PointsFromRegion(step.region, anchorPoint_, verticalPoint_, horizontalPoint_))
    anchorPoint_.column = -1;
  SetSelection(anchorPoint_, verticalPoint_, horizontalPoint_, false);
}

bool TSingleForm::StepIsEditable(int index) const {
  const TStep* next = proof_->Step(index + 1);
  if (next) return next->rule == kManualRule;
  const TStep* step = proof_->Step(index);
  return index == 0 || step->rule == kManualRule;
}

void TSingleForm::Scroll(int code, int position) {
  if (!proof_) return;
  const int p = currentIndex_;
  const int page = navigator_->pageStep();
  int next = p;
  switch (code) {
    case scLineUp: next = p - 1; break;
    case scLineDown: next = p + 1; break;
    case scPageUp: next = p - page; break;
    case scPageDown: next = p + page; break;
    case scThumbPosition:
    case scThumbTrack: next = position; break;
    case scTop: next = 0; break;
    case scBottom: next = proof_->StepCount() - 1; break;
    default: return;
  }
  GoToStep(next);
}

void TSingleForm::FormKeyDown(int key) {
  switch (key) {
    case Qt::Key_PageDown: Scroll(scPageDown); break;
    case Qt::Key_PageUp: Scroll(scPageUp); break;
    case Qt::Key_Up: Scroll(scLineUp); break;
    case Qt::Key_Down: Scroll(scLineDown); break;
    default: break;
  }
}

void TSingleForm::KeyClick() {
  if (TStep* step = CurrentStep()) {
    step->key = Key->isChecked();
    SetModified(true);
  }
}

void TSingleForm::ViewSpacingClick() {
  spacingView_ = !spacingView_;
  UpdateSpacingCheck();
  InvalidateDrawing();
}
