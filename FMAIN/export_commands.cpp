// File > Export...: the open proof in the paper style, through the same
// code as vantik2-cli export.
#include <QFileInfo>

#include "files/proof_file.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "FMAIN/folder_of.h"
#include "platform/proof_export.h"
#include "platform/settings.h"
#include "files/same_file.h"
#include "FMAIN/single_form.h"
#include "platform/writable_save_file.h"

namespace {

const QString kExportFilter = QStringLiteral("LaTeX (*.tex);;PDF (*.pdf);;SVG (*.svg)");
const QString kExportSuffix = QStringLiteral("tex");
const QString kExportCaption = QStringLiteral("Export failed");

}  // namespace

void TSingleForm::FileExportClick() {
  const QString fileName = FileName();
  TFileDialogRequest request;
  if (!fileName.isEmpty()) {
    const QFileInfo info(fileName);
    // Only the last suffix is dropped: a proof "a.b.txt" proposes "a.b.tex" beside it.
    request.proposedName = info.path() + QStringLiteral("/") + info.completeBaseName() + QStringLiteral(".tex");
  }
  request.folder = fileName.isEmpty() ? saveFolder_ : FolderOf(fileName);
  request.filter = kExportFilter;
  request.defaultSuffix = kExportSuffix;
  const QString chosen = AskWritableSaveFile(dialogs_, this, request);
  if (chosen.isEmpty()) return;

  const std::string path = FileNameToBytes(chosen);
  const TExportFormat format = ExportFormatOf(path);
  // Stays empty on success; each failure below fills it, and one message at the end shows it.
  QString problem;
  if (format == TExportFormat::kUnknown) {
    problem = QStringLiteral("Unable to export to ") + chosen + QStringLiteral("\nThe name must end in .tex, .pdf or .svg");
  } else if (!fileName.isEmpty() && IsSameFile(path, session_.FileName())) {
    problem = QStringLiteral("Unable to export to ") + chosen + QStringLiteral("\nIt is the proof's own file");
  } else {
    // The proof as it would be saved.
    TProof copy;
    // The proof is written to text and read back, so the preview and the export work on a copy and
    // not on the session's own proof.
    TLoadReport report;
    ReadProofFileText(copy, ProofFileText(session_.Proof()), report);
    TExportRequest exportRequest = Settings::ExportChoices();
    // Set before the dialog opens, since it is handed this request.
    exportRequest.options.proofPath = session_.FileName();
    exportRequest.options.lemmaFolders = session_.LemmaFolders();
    // Holds copy by reference, so it must not be called once this block is left.
    const auto preview = [&copy, format](const TExportRequest& choices) { return ExportPreview(copy, choices, format); };
    // Cancelling ends here, with neither the choices stored nor a file written.
    if (!dialogs_.ExportOptions(this, exportRequest, format, preview)) return;
    // Stored before the title and label prefix are filled in, as those belong to this one export.
    // A write that then fails still leaves the choices remembered.
    Settings::SetExportChoices(exportRequest);
    exportRequest.title = fileName.toStdString();
    exportRequest.labelPrefix = LabelPrefixOf(path);
    const TWriteResult written = ExportProof(copy, exportRequest, format, path);
    if (!written.Ok())
      problem = QStringLiteral("Unable to export to ") + chosen + QStringLiteral("\n") + QString::fromStdString(written.reason);
  }
  if (!problem.isEmpty()) dialogs_.Ask(this, {kExportCaption, problem, TButtons::kOk, TMessageIcon::kError});
}
