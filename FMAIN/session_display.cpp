// The session's state in the widgets: the shown step with its selection,
// and the mark of unsaved changes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "FMAIN/single_form.h"
#include "FMAIN/step_list_dock.h"

void TSingleForm::CurrentStepChanged(std::int32_t index) {
  const int count = session_.Proof().StepCount();
  {
    const QSignalBlocker quiet(navigator_);
    navigator_->setRange(0, count - 1);
    navigator_->setValue(index);
    navigator_->setEnabled(count > 1);
  }
  stepList_->ShowCurrentStep(index);
  const TStep& step = *CurrentStep();
  ShownLayout();  // laid out before anything asks where it is drawn
  StepNum->setText(QString::number(index) + u'.');
  Key->setChecked(step.key);

  ShowStepInEditor(step, session_.StepIsEditable(index));

  UpdateChangedCells();
  InvalidateDrawingErased();
  ShowSelection(false);
}

void TSingleForm::HistoryChanged() { UpdateUndoMenu(); }

void TSingleForm::ModifiedChanged(bool modified) { setWindowModified(modified); }

void TSingleForm::ShowSelection(bool redraw) {
  if (redraw) InvalidateDrawing();
  EdSel->setText(SelectionText());
}
