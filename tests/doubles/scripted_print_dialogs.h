#pragma once

#include <QString>
#include <optional>

#include "platform/print_dialogs.h"

// Print dialogs answered from a script, for tests: the next RunPrintDialog
// returns `answer` (none means the user cancelled) and remembers the setup
// it was asked with.
class TScriptedPrintDialogs : public TPrintDialogs {
 public:
  std::optional<TPrintOptions> RunPrintDialog(QWidget* owner, QPrinter& printer,
                                              const TPrintDialogSetup& setup) override;
  void RunPrinterSetup(QWidget* owner, QPrinter& printer) override;

  std::optional<TPrintOptions> answer;
  QString pdfPath;  // where the scripted printer writes
  std::optional<TPrintDialogSetup> lastSetup;
  int printDialogs = 0;
  int setupDialogs = 0;
};
