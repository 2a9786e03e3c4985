/*
 * Shows Qt's print dialog over a printer the caller owns and turns the answer into TPrintOptions,
 * and sets up a printer for PDF output without any dialog. The QPrinter is the shared state: the
 * dialogs store the accepted settings in it, and the options are read back from there. Nothing
 * here starts a print job.
 */
#include "platform/print_dialogs.h"

#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

class TQtPrintDialogs : public TPrintDialogs {
 public:
  std::optional<TPrintOptions> RunPrintDialog(QWidget* owner, QPrinter& printer,
                                              const TPrintDialogSetup& setup) override {
    QPrintDialog dialog(&printer, owner);
    QAbstractPrintDialog::PrintDialogOptions offered = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintCollateCopies |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    if (setup.offerPages) offered |= QAbstractPrintDialog::PrintPageRange;
    if (setup.offerSelection) offered |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(offered);
    dialog.setMinMax(setup.minPage, setup.maxPage);
    // The page fields start at the whole range, so a job of pages 1 to 12 opens showing 1 and 12.
    if (setup.offerPages) dialog.setFromTo(setup.minPage, setup.maxPage);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    TPrintOptions options;
    // Read from the printer, where the accepted dialog left its choice; the page numbers are
    // filled in for a page range alone.
    switch (printer.printRange()) {
      case QPrinter::PageRange:
        options.range = TPrintOptions::Range::kPages;
        options.fromPage = printer.fromPage();
        options.toPage = printer.toPage();
        break;
      case QPrinter::Selection: options.range = TPrintOptions::Range::kSelection; break;
      // Any other range, the current page included, prints everything.
      default: options.range = TPrintOptions::Range::kAll; break;
    }
    options.copies = printer.copyCount();
    options.collate = printer.collateCopies();
    return options;
  }

  void RunPrinterSetup(QWidget* owner, QPrinter& printer) override {
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    // Confirming only keeps the settings for the next job.
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
      if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    // The answer is dropped, so the caller cannot tell OK from Cancel.
    dialog.exec();
  }
};

}  // namespace

std::unique_ptr<TPrintDialogs> MakeQtPrintDialogs() { return std::make_unique<TQtPrintDialogs>(); }

void SetUpPdfPrinter(QPrinter& printer, const QString& path) {
  // Set explicitly, so that a path without a .pdf ending still gives PDF.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setResolution(1200);
  // A4 is 210 x 297 mm, so the 15 mm margins leave 180 x 267 mm to print on.
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                    QPageLayout::Millimeter));
}
