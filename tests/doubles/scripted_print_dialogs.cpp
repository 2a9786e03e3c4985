/*
 * Counts dialog calls and directs the printer to a PDF only when an answer is scripted, so a
 * cancelled dialog leaves the printer untouched.
 */
#include "tests/doubles/scripted_print_dialogs.h"

std::optional<TPrintOptions> TScriptedPrintDialogs::RunPrintDialog(QWidget*, QPrinter& printer,
                                                                   const TPrintDialogSetup& setup) {
  ++printDialogs;
  lastSetup = setup;
  if (answer && !pdfPath.isEmpty()) SetUpPdfPrinter(printer, pdfPath);
  return answer;
}

void TScriptedPrintDialogs::RunPrinterSetup(QWidget*, QPrinter&) { ++setupDialogs; }
