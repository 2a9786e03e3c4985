// "&Notation...": the table of glyphs, beside the editor; asked for again,
// the same window comes to the front.
#include "FMAIN/notation_window.h"
#include "FMAIN/single_form.h"

void TSingleForm::HelpNotationClick() {
  if (!notationWindow_) notationWindow_ = new TNotationWindow(this);
  notationWindow_->show();
  notationWindow_->raise();
  notationWindow_->activateWindow();
}
