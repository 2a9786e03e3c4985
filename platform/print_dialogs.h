#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "print/print_job.h"

class QPrinter;
class QWidget;

// How a print command sets up its print dialog.
struct TPrintDialogSetup {
  bool offerPages = false;
  std::int32_t minPage = 0;
  std::int32_t maxPage = 0;
  bool offerSelection = false;
};

// The print and printer-setup dialogs of the windows. The Qt ones show
// QPrintDialog; tests answer with scripted replies instead.
class TPrintDialogs {
 public:
  virtual ~TPrintDialogs() = default;
  // The options chosen, with the printer set up for them; none when cancelled.
  virtual std::optional<TPrintOptions> RunPrintDialog(QWidget* owner, QPrinter& printer,
                                                      const TPrintDialogSetup& setup) = 0;
  virtual void RunPrinterSetup(QWidget* owner, QPrinter& printer) = 0;
};

std::unique_ptr<TPrintDialogs> MakeQtPrintDialogs();

// A printer that writes PDF at a fixed resolution and paper, as the batch
// front end prints.
void SetUpPdfPrinter(QPrinter& printer, const QString& path);
