// "&Print..." and "P&rint Setup...": the open proof on the printer.
#include "FPRINT/window_printing.h"
#include "FMAIN/single_form.h"

void TSingleForm::FilePrintClick() {
  if (printing_) printing_->PrintProof(session_.Proof(), FileName());
}

void TSingleForm::FilePrintSetupClick() {
  if (printing_) printing_->PrintSetup();
}
