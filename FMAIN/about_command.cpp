// "&About...": the About box, modal over the editor.
#include "fabout/about_form.h"
#include "FMAIN/single_form.h"

void TSingleForm::HelpAboutClick() {
  TAboutForm about(dialogs_, shell_, this);
  about.exec();
}
