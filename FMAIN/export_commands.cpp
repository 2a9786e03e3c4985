// File > Export... and Copy picture for paper: the open proof, or the shown
// step, in the paper style, through the same code as vantik2-cli export.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QMimeData>

#include "files/proof_file.h"
#include "platform/dialogs.h"
#include "drawing/drawn_size.h"
#include "platform/file_names.h"
#include "FMAIN/folder_of.h"
#include "drawing/paper_canvas.h"
#include "platform/paper_drawing.h"
#include "drawing/paper_picture.h"
#include "platform/proof_export.h"
#include "platform/qt_canvas.h"
#include "files/same_file.h"
#include "FMAIN/single_form.h"
#include "platform/writable_save_file.h"

namespace {

const QString kExportFilter = QStringLiteral("LaTeX (*.tex);;PDF (*.pdf);;SVG (*.svg)");
const QString kExportSuffix = QStringLiteral("tex");
const QString kExportCaption = QStringLiteral("Export failed");
// The clipboard's PNG has three pixels for each one of the SVG, and says so.
constexpr double kPngSharpness = 3;
constexpr int kDotsPerMeter = 3780;

}  // namespace

void TSingleForm::FileExportClick() {
  const QString fileName = FileName();
  TFileDialogRequest request;
  if (!fileName.isEmpty()) {
    const QFileInfo info(fileName);
    request.proposedName = info.path() + QStringLiteral("/") + info.completeBaseName() + QStringLiteral(".tex");
  }
  request.folder = fileName.isEmpty() ? saveFolder_ : FolderOf(fileName);
  request.filter = kExportFilter;
  request.defaultSuffix = kExportSuffix;
  const QString chosen = AskWritableSaveFile(dialogs_, this, request);
  if (chosen.isEmpty()) return;

  const std::string path = FileNameToBytes(chosen);
  const TExportFormat format = ExportFormatOf(path);
  QString problem;
  if (format == TExportFormat::kUnknown) {
    problem = QStringLiteral("Unable to export to ") + chosen + QStringLiteral("\nThe name must end in .tex, .pdf or .svg");
  } else if (!fileName.isEmpty() && IsSameFile(path, session_.FileName())) {
    problem = QStringLiteral("Unable to export to ") + chosen + QStringLiteral("\nIt is the proof's own file");
  } else {
    // The proof as it would be saved.
    TProof copy;
    TLoadReport report;
    ReadProofFileText(copy, ProofFileText(session_.Proof()), report);
    TExportRequest exportRequest;
    exportRequest.title = fileName.toStdString();
    const TWriteResult written = ExportProof(copy, exportRequest, format, path);
    if (!written.Ok())
      problem = QStringLiteral("Unable to export to ") + chosen + QStringLiteral("\n") + QString::fromStdString(written.reason);
  }
  if (!problem.isEmpty()) dialogs_.Ask(this, {kExportCaption, problem, TButtons::kOk, TMessageIcon::kError});
}

// Like Copy picture, from the drawing only.
void TSingleForm::CopyPaperPicture() {
  const TGrid* shown = CurrentGrid();
  if (!shown || focusWidget() != Panel || TooBigToLayOut(*shown)) return;
  TQtCanvas metrics;
  TPaperCanvas canvas(metrics);
  const TPaperPicture picture(canvas, *shown, session_.Selection());
  if (picture.Width() <= 0 || picture.Height() <= 0) return;
  const TPaperDrawing drawing{picture.Width(), picture.Height(), canvas.PaperStyle()->stroke,
                              [&](TCanvas& target) { picture.Draw(target, {0, 0}); }};
  QByteArray svg;
  if (!PaperSvgBytes(drawing, TProofChain::kUnitPoints, svg)) return;
  QImage image = PaperImage(drawing, TProofChain::kUnitPoints * kPngSharpness);
  if (image.isNull()) return;
  image.setDotsPerMeterX(static_cast<int>(kDotsPerMeter * kPngSharpness));
  image.setDotsPerMeterY(static_cast<int>(kDotsPerMeter * kPngSharpness));
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), svg);
  data->setImageData(image);
  QApplication::clipboard()->setMimeData(data);
}
