// The session's state in the widgets: the shown step with its selection,
// and the mark of unsaved changes; what the drawing tells the window.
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
  view_->ShowStep();
  StepNum->setText(QString::number(index) + u'.');
  Key->setChecked(step.key);

  ShowStepInEditor(step, session_.StepIsEditable(index));
  SelectionChanged();
  UpdateStepStatus();
  UpdateToolBar();
}

void TSingleForm::HistoryChanged() { UpdateUndoMenu(); }

void TSingleForm::ModifiedChanged(bool modified) { setWindowModified(modified); }

void TSingleForm::SelectionChanged() { EdSel->setText(SelectionText()); }

QString TSingleForm::SelectionText() const {
  const TSelection* selection = session_.Selection();
  if (!selection) return {};
  const CellSpan first = selection->Get(0);
  return QStringLiteral("(%1,%2),%3,%4")
      .arg(SpanFirst(first))
      .arg(SpanEnd(first))
      .arg(selection->firstColumn)
      .arg(selection->firstColumn + selection->Count());
}

// A press on the drawing gives it the focus, which the Edit menu follows.
void TSingleForm::DrawingPressed() {
  Panel->setFocus(Qt::MouseFocusReason);
  UpdateEditMenu();
}

void TSingleForm::DrawingWheeled(int steps) { Scroll(steps > 0 ? scLineUp : scLineDown); }
