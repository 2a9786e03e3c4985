// Showing a step, and moving from step to step with the navigator and the
// step keys.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "FMAIN/single_form.h"
#include "FMAIN/step_list_dock.h"

void TSingleForm::GoToStep(int index) { session_.GoToStep(index); }

void TSingleForm::Scroll(int code, int position) {
  // Moves count from the step shown now, and the target is passed on unclamped: a line up from
  // step 0 asks the session for -1.
  const int p = session_.CurrentIndex();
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
    case scBottom: next = session_.Proof().StepCount() - 1; break;
    // Any other scroll code leaves the step shown as it is.
    default: return;
  }
  GoToStep(next);
}

void TSingleForm::FormKeyDown(int key) {
  switch (key) {
    // The keys go through Scroll, so a page is the navigator's page step here too.
    case Qt::Key_PageDown: Scroll(scPageDown); break;
    case Qt::Key_PageUp: Scroll(scPageUp); break;
    case Qt::Key_Up: Scroll(scLineUp); break;
    case Qt::Key_Down: Scroll(scLineDown); break;
    default: break;
  }
}

void TSingleForm::KeyClick() {
  session_.SetKeyStep(Key->isChecked());
}

void TSingleForm::ViewSpacingClick() {
  // Flipped first, so that the check is updated from the view's new state.
  view_->SetSpacingView(!view_->SpacingView());
  UpdateSpacingCheck();
}
