// New, Open, Save, Save As, Exit and Multiple, with the close query that
// guards unsaved changes.
#include <QApplication>
#include <QPlainTextEdit>
#include <QFrame>

#include "dialogs.h"
#include "display_name.h"
#include "file_names.h"
#include "file_replace.h"
#include "folder_of.h"
#include "model_event_presenter.h"
#include "settings.h"
#include "single_form.h"
#include "window_turns.h"
#include "writable_save_file.h"

namespace {
const QString kDefaultTerm = QStringLiteral("<-.-[t].>-");
const QString kProofFilter = QStringLiteral("Equations (*.eq)");
const QString kProofSuffix = QStringLiteral("eq");

// A proof of one step whose term is the given text.
std::unique_ptr<TProof> ProofOfTerm(const QString& term) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(term.toStdString());
  return proof;
}

QString LoadFailureText(const QString& name, std::int32_t stepsRead) {
  if (stepsRead == 0) return QStringLiteral("The file %1 could not be read as a proof.").arg(name);

  return QStringLiteral("The file %1 could be read only up to step %2.\n"
                        "The steps read are shown as an unnamed proof, so that saving cannot overwrite the file.")
      .arg(name)
      .arg(stepsRead - 1);
}

QString TextsDroppedText(const QString& name) {
  return QStringLiteral("The file %1 holds more different labels and annotations than the 65535 that fit; "
                        "some were not read.\n"
                        "The steps are shown as an unnamed proof, so that saving cannot overwrite the file.")
      .arg(name);
}
}  // namespace

void TSingleForm::UpdateCaption() {
  // Qt shows "[*]" as the platform's mark of unsaved changes; a name that
  // holds those three characters itself must not be taken for the mark.
  QString name = QString::fromStdString(DisplayName(fileName_.toStdString()));
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  QString caption = QStringLiteral("Vantik - ") + name + QStringLiteral("[*]");
  if (readOnly_) caption += QStringLiteral(" [read-only]");
  // The task bar shows the window's own title on the desktop.
  setWindowTitle(caption);
}

void TSingleForm::SetModified(bool modified) {
  modified_ = modified;
  setWindowModified(modified);
}

void TSingleForm::ReplaceProof(std::unique_ptr<TProof> proof) {
  // The selection belongs to the grid that is going.
  currentSelection_.reset();
  anchorPoint_.column = -1;
  proof_ = std::move(proof);
  currentIndex_ = -1;
  StepsChanged(0);
}

bool TSingleForm::QueryCloseDocument() {
  lastFileName_ = fileName_;
  if (!modified_ || !proof_) return true;
  const TAnswer answer = dialogs_.Ask(this, {QStringLiteral("Close file"),
                                             QStringLiteral("Proof has changed. Do you want to save changes?"),
                                             TButtons::kYesNoCancel, TMessageIcon::kQuestion});
  if (answer == TAnswer::kCancel) return false;
  if (answer == TAnswer::kYes && !SaveDocument()) return false;
  lastFileName_ = fileName_;
  // The undo entries belong to the proof that goes; on the empty one left
  // behind they would undo or redo steps it never had.
  ClearUndoList();
  ClearRedoList();
  ReplaceProof(std::make_unique<TProof>());
  GoToStep(0);
  SetModified(false);
  fileName_.clear();
  readOnly_ = false;
  UpdateCaption();
  return true;
}

bool TSingleForm::NewDocument() {
  if (!QueryCloseDocument()) return false;
  ClearUndoList();
  ClearRedoList();
  UpdateUndoMenu();
  fileName_.clear();
  readOnly_ = false;
  UpdateCaption();
  ReplaceProof(ProofOfTerm(kDefaultTerm));
  proof_->Step(0)->grid->EnsureLayout(PaintCanvas());
  GoToStep(0);
  SelectEditorFirstLine();
  Ed->setFocus();
  UpdateEditMenu();
  return true;
}

bool TSingleForm::OpenDocument() {
  if (!QueryCloseDocument()) return false;
  if (!fileName_.isEmpty()) openFolder_ = FolderOf(fileName_);
  TFileDialogRequest request;
  request.folder = openFolder_;
  request.filter = kProofFilter;
  request.defaultSuffix = kProofSuffix;
  // Several files go to the collection window, where there is one.
  request.multiple = static_cast<bool>(collectionFactory_);
  const QStringList chosen = dialogs_.OpenFiles(this, request);
  if (chosen.isEmpty()) return false;
  if (chosen.size() == 1) return LoadFile(chosen.constFirst());
  FileMultipleClick();
  if (collection_) collection_->AddDialogFiles(chosen);
  return true;
}

bool TSingleForm::LoadFile(const QString& name) {
  auto loaded = std::make_unique<TProof>();
  TLoadReport report;
  bool whole = false;
  {
    // Labels that do not fit are told once, by the warning below.
    const TQuietModelEvents quiet;
    whole = loaded->LoadFromFile(FileNameToBytes(name), report);
  }
  if (report.problem == TLoadReport::Problem::kCannotOpen || report.problem == TLoadReport::Problem::kNotRegularFile) {
    QString text = QStringLiteral("Unable to open file ") + name;
    if (report.problem == TLoadReport::Problem::kNotRegularFile) text += QStringLiteral("\nnot a regular file");
    dialogs_.Ask(this, {QStringLiteral("Bad filename"), text, TButtons::kOk, TMessageIcon::kWarning});
    return false;
  }
  if (whole) {
    const bool empty = report.byteCount == 0;
    // A blank file reads as no steps; the window always shows one.
    if (loaded->StepCount() == 0) loaded = ProofOfTerm(QString());
    ReplaceProof(std::move(loaded));
    ShowLoadedProof(name, empty);
    return true;
  }
  // A file read only in part shows what could be read, unnamed, so that
  // Save cannot overwrite the original with the part.
  const std::int32_t stepsRead = loaded->StepCount();
  if (stepsRead == 0) loaded = ProofOfTerm(QString());
  ReplaceProof(std::move(loaded));
  ShowLoadedProof(QString(), stepsRead == 0);
  RememberFolder(name);
  if (report.problem == TLoadReport::Problem::kTextsDropped)
    dialogs_.Ask(this, {QStringLiteral("Labels not read"), TextsDroppedText(name), TButtons::kOk,
                        TMessageIcon::kWarning});
  else
    dialogs_.Ask(this, {QStringLiteral("Damaged file"), LoadFailureText(name, stepsRead), TButtons::kOk,
                        TMessageIcon::kWarning});
  return true;
}

void TSingleForm::ShowLoadedProof(const QString& name, bool forTyping) {
  fileName_ = name;
  // A file the user may not write still opens; Save then asks for a name.
  readOnly_ = !name.isEmpty() && IsReadOnlyFile(FileNameToBytes(name));
  UpdateCaption();
  ClearUndoList();
  ClearRedoList();
  UpdateUndoMenu();
  currentIndex_ = -1;
  GoToStep(0);
  SetModified(false);
  if (forTyping) {
    SelectEditorFirstLine();
    Ed->setFocus();
  } else {
    Panel->setFocus();
  }
  UpdateEditMenu();
  if (!name.isEmpty()) {
    RememberFolder(name);
    RememberRecentFile(name);
  }
}

bool TSingleForm::SaveDocument() {
  if (!proof_) return true;
  if (fileName_.isEmpty() || readOnly_) return SaveDocumentAs();
  return SaveFile(fileName_);
}

bool TSingleForm::SaveDocumentAs() {
  TFileDialogRequest request;
  request.proposedName = fileName_;
  if (!fileName_.isEmpty()) saveFolder_ = FolderOf(fileName_);
  request.folder = saveFolder_;
  request.filter = kProofFilter;
  request.defaultSuffix = kProofSuffix;
  const QString chosen = AskWritableSaveFile(dialogs_, this, request);
  if (chosen.isEmpty()) return false;
  return SaveFile(chosen);
}

bool TSingleForm::SaveFile(const QString& name) {
  TWriteResult written;
  if (!proof_->SaveToFile(FileNameToBytes(name), written)) {
    ReportSaveFailure(name, QString::fromStdString(written.reason));
    return false;
  }
  fileName_ = name;
  readOnly_ = false;
  UpdateCaption();
  SetModified(false);
  RememberFolder(name);
  RememberRecentFile(name);
  return true;
}

// The work is not taken as saved: the name and the modified flag stay.
void TSingleForm::ReportSaveFailure(const QString& name, const QString& reason) {
  QString text = QStringLiteral("Unable to save file ") + name;
  if (!reason.isEmpty()) text += QStringLiteral("\n") + reason;
  dialogs_.Ask(this, {QStringLiteral("Save failed"), text, TButtons::kOk, TMessageIcon::kError});
}

void TSingleForm::RememberFolder(const QString& path) { Settings::SetInitialDir(FolderOf(path)); }

void TSingleForm::FileExitClick() {
  if (QueryCloseDocument()) close();
}

void TSingleForm::FileMultipleClick() {
  if (!collectionFactory_) return;
  if (!QueryCloseDocument()) return;
  if (!collection_) collection_ = collectionFactory_(*this);
  TakeTurnOnScreen(*this, *collection_->Window());
  const int entriesBefore = collection_->EntryCount();
  if (!lastFileName_.isEmpty()) collection_->AddFile(lastFileName_);
  if (entriesBefore == 0) collection_->FileOpenClick();
}

bool TSingleForm::CollectionWindowShown() const { return collection_ && collection_->Window()->isVisible(); }
