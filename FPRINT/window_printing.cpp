/*
 * Runs a window's print commands. The two that print describe what the print dialog may offer,
 * take the chosen options from it and hand a job to Run, which shows the progress dialog, locks
 * the window and calls the job. One printer object serves setup, dialog and job, so what is set on
 * it carries over to the next job.
 */
#include "FPRINT/window_printing.h"

#include <QWidget>

#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "platform/print_dialogs.h"
#include "FPRINT/print_form.h"
#include "print/print_job.h"
#include "platform/qt_print_target.h"
#include "platform/settings.h"

namespace {

// The editor's lemma folders, where a lemma step's title is looked up.
std::vector<std::string> LemmaFolders() {
  std::vector<std::string> folders;
  for (const QString& folder : Settings::LemmaFolders()) folders.push_back(FileNameToBytes(folder));
  return folders;
}

}  // namespace

TWindowPrinting::TWindowPrinting(QWidget* window, TDialogs& dialogs, TPrintDialogs& printDialogs)
    : window_(window), dialogs_(dialogs), printDialogs_(printDialogs) {}

QPrinter& TWindowPrinting::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

template <typename Job>
void TWindowPrinting::Run(const Job& job) {
  TPrintForm progress(window_);
  // The progress dialog runs pending events during the job, so an enabled window could start
  // another command or change the proof halfway.
  window_->setEnabled(false);
  progress.setEnabled(true);  // a window of its own: Cancel stays usable
  progress.show();
  TPrintResult result;
  {
    // The block ends the target's life before the progress dialog is hidden and the result is
    // looked at.
    TQtPrintTarget target(Printer());
    result = job(target, progress);
  }
  progress.hide();
  window_->setEnabled(true);
  // Every other result, whatever it is, ends without a message.
  if (result != TPrintResult::kNotStarted) return;
  // Output to a file is named by that file, otherwise by the printer.
  const QString where = Printer().outputFileName().isEmpty() ? Printer().printerName() : Printer().outputFileName();
  dialogs_.Ask(window_, {QStringLiteral("Print"), QStringLiteral("Could not start printing on ") + where,
                         TButtons::kOk, TMessageIcon::kWarning});
}

void TWindowPrinting::PrintProof(const TProof& proof, const QString& fileName) {
  TPrintDialogSetup setup;
  setup.offerPages = true;
  setup.minPage = 1;
  setup.maxPage = proof.StepCount();
  setup.offerSelection = AnyKeyStep(proof);
  const std::optional<TPrintOptions> options = printDialogs_.RunPrintDialog(window_, Printer(), setup);
  // No options means no job, so neither the progress dialog nor a message appears.
  if (!options) return;
  Run([&](TPrintTarget& target, TPrintProgress& progress) {
    // The leading :: picks the free function; the plain name would find this method. Run calls the
    // job before it returns, so the captured references still hold.
    return ::PrintProof(target, progress, proof, fileName.toStdString(), *options, LemmaFolders());
  });
}

void TWindowPrinting::PrintCollection(const QStringList& entries) {
  std::vector<std::string> paths;
  for (const QString& entry : entries) paths.push_back(FileNameToBytes(entry));
  // Read before the dialog opens, so the files are read even if no job follows.
  std::vector<TCollectionEntry> collection = ReadCollection(paths);
  TPrintDialogSetup setup;
  setup.offerSelection = true;
  const std::optional<TPrintOptions> options = printDialogs_.RunPrintDialog(window_, Printer(), setup);
  if (!options) return;
  Run([&](TPrintTarget& target, TPrintProgress& progress) {
    return ::PrintCollection(target, progress, collection, *options, LemmaFolders());
  });
}

void TWindowPrinting::PrintSetup() { printDialogs_.RunPrinterSetup(window_, Printer()); }
