// New, Open, Save, Save As, Exit and Multiple, with the close query that
// guards unsaved changes.
#include <QApplication>
#include <QPlainTextEdit>
#include <QFrame>
#include <new>

#include "files/proof_file.h"
#include "platform/dialogs.h"
#include "files/display_name.h"
#include "platform/file_names.h"
#include "files/file_replace.h"
#include "FMAIN/folder_of.h"
#include "files/proof_file_limit.h"
#include "platform/settings.h"
#include "FMAIN/single_form.h"
#include "platform/window_turns.h"
#include "platform/writable_save_file.h"

namespace {
constexpr std::string_view kDefaultTerm = "<-.-[t].>-";
const QString kProofFilter = QStringLiteral("Equations (*.eq)");
const QString kProofSuffix = QStringLiteral("eq");

QString LoadFailureText(const QString& name, std::int32_t stepsRead) {
  // Steps are numbered from 0, so five steps read means "up to step 4". With none read that sum
  // would give step -1, hence the separate text.
  if (stepsRead == 0) return QStringLiteral("The file %1 could not be read as a proof.").arg(name);

  return QStringLiteral("The file %1 could be read only up to step %2.\n"
                        "The steps read are shown as an unnamed proof, so that saving cannot overwrite the file.")
      .arg(name)
      .arg(stepsRead - 1);
}

QString OutOfMemoryText(const QString& name) {
  return QStringLiteral("Unable to open file %1\nthere is not enough memory to read it").arg(name);
}

// Why the reader would not read the file, where the message says more than
// that it cannot be opened.
QString RefusalReason(const TLoadReport& report) {
  using TProblem = TLoadReport::Problem;
  // The problems that add nothing to the message end in an empty string, and LoadNamedFile then
  // leaves the reason line out.
  switch (report.problem) {
    case TProblem::kNotRegularFile: return QStringLiteral("not a regular file");
    case TProblem::kTooLarge: return QString::fromStdString(TooLargeReason(report.byteCount));
    case TProblem::kCannotOpen:
    case TProblem::kNone:
    case TProblem::kNoStepCount:
    case TProblem::kBadStepLine:
    case TProblem::kDamaged:
    case TProblem::kTextsDropped: break;
  }
  return {};
}

QString TextsDroppedText(const QString& name) {
  return QStringLiteral("The file %1 holds more different labels and annotations than the 65535 that fit; "
                        "some were not read.\n"
                        "The steps are shown as an unnamed proof, so that saving cannot overwrite the file.")
      .arg(name);
}
}  // namespace

QString TSingleForm::FileName() const { return FileNameFromBytes(session_.FileName()); }

void TSingleForm::UpdateCaption() {
  // Qt shows "[*]" as the platform's mark of unsaved changes; a name that
  // holds those three characters itself must not be taken for the mark.
  QString name = QString::fromStdString(DisplayName(FileName().toStdString()));
  // Qt shows a doubled mark as the plain characters: "a[*].eq" is passed on as "a[*][*].eq" and
  // appears as "a[*].eq".
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  QString caption = QStringLiteral("Vantik - ") + name + QStringLiteral("[*]");
  if (session_.ReadOnly()) caption += QStringLiteral(" [read-only]");
  // The task bar shows the window's own title on the desktop.
  setWindowTitle(caption);
}

// True means that the caller may go on and replace or leave the document. An unmodified one is
// left open in the session; a modified one is closed here once it has been saved or given up.
bool TSingleForm::QueryCloseDocument() {
  // FileMultipleClick reads this name after the query, when the session may no longer have it.
  lastFileName_ = FileName();
  if (!session_.Modified()) return true;
  const TAnswer answer = dialogs_.Ask(this, {QStringLiteral("Close file"),
                                             QStringLiteral("Proof has changed. Do you want to save changes?"),
                                             TButtons::kYesNoCancel, TMessageIcon::kQuestion});
  if (answer == TAnswer::kCancel) return false;
  // Cancelling the Save As dialog counts as a failed save, so the document stays open with its
  // changes.
  if (answer == TAnswer::kYes && !SaveDocument()) return false;
  // Read again before Close, because saving may have just given the proof a new name.
  lastFileName_ = FileName();
  session_.Close();
  FileNameChanged();
  return true;
}

bool TSingleForm::NewDocument() {
  if (!QueryCloseDocument()) return false;
  session_.New(kDefaultTerm);
  view_->ShowFirstView();
  FileNameChanged();
  SelectEditorFirstLine();
  Ed->setFocus();
  UpdateEditMenu();
  return true;
}

bool TSingleForm::OpenDocument() {
  if (!QueryCloseDocument()) return false;
  // With an unnamed proof, openFolder_ keeps the folder of an earlier one.
  if (!session_.FileName().empty()) openFolder_ = FolderOf(FileName());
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
  // FileMultipleClick makes the collection window if need be, but can return before that, so the
  // pointer is tested.
  if (collection_) collection_->AddDialogFiles(chosen);
  return true;
}

// True also for a file read only in part, since its steps are shown and LoadNamedFile counts that
// as loaded.
bool TSingleForm::LoadFile(const QString& name) { return LoadNamedFile(name) == TLoadOutcome::kLoaded; }

// Reads the file, hands the result to the session and tells the user of trouble. kNotRead means
// that the read gave nothing or memory ran out, kRefused that the session would not take the file,
// and kLoaded that a proof is now shown, whole or in part.
TSingleForm::TLoadOutcome TSingleForm::LoadNamedFile(const QString& name) {
  std::optional<TProofRead> read = reading_.Read(this, name);
  if (!read) return TLoadOutcome::kNotRead;
  const TSessionLoad load = TakeReadProof(std::move(*read));
  // Tested first: after running out of memory TakeReadProof sets nothing but this flag, so the
  // outcome and the report tell nothing about the file.
  if (load.outOfMemory) {
    dialogs_.Ask(this, {QStringLiteral("Out of memory"), OutOfMemoryText(name), TButtons::kOk, TMessageIcon::kError});
    return TLoadOutcome::kNotRead;
  }
  if (load.outcome == TSessionLoad::Outcome::kRefused) {
    QString text = QStringLiteral("Unable to open file ") + name;
    const QString reason = RefusalReason(load.report);
    if (!reason.isEmpty()) text += u'\n' + reason;
    dialogs_.Ask(this, {QStringLiteral("Bad filename"), text, TButtons::kOk, TMessageIcon::kWarning});
    return TLoadOutcome::kRefused;
  }
  if (load.outcome == TSessionLoad::Outcome::kWhole) {
    ShowLoadedProof(name, load.blank);
    return TLoadOutcome::kLoaded;
  }
  // The empty name keeps a partly read file out of the recent files. Its folder is still
  // remembered, by the call that follows.
  ShowLoadedProof(QString(), load.blank);
  RememberFolder(name);
  if (load.report.problem == TLoadReport::Problem::kTextsDropped)
    dialogs_.Ask(this, {QStringLiteral("Labels not read"), TextsDroppedText(name), TButtons::kOk,
                        TMessageIcon::kWarning});
  else
    dialogs_.Ask(this, {QStringLiteral("Damaged file"), LoadFailureText(name, load.stepsRead), TButtons::kOk,
                        TMessageIcon::kWarning});
  return TLoadOutcome::kLoaded;
}

// Memory may run out while the read proof is shown, too; the document is
// then closed, so that the window shows a whole one.
TSessionLoad TSingleForm::TakeReadProof(TProofRead read) {
  try {
    return session_.Take(std::move(read));
  } catch (const std::bad_alloc&) {
    session_.Close();
    FileNameChanged();
    TSessionLoad failed;
    failed.outOfMemory = true;
    return failed;
  }
}

// The session shows the loaded proof; the window follows with the caption,
// the focus and the remembered files.
void TSingleForm::ShowLoadedProof(const QString& name, bool forTyping) {
  view_->ShowFirstView();
  FileNameChanged();
  if (forTyping) {
    SelectEditorFirstLine();
    Ed->setFocus();
  } else {
    Panel->setFocus();
  }
  // Must come after setFocus, as in NewDocument, because the menu's state goes by the focused
  // control.
  UpdateEditMenu();
  if (!name.isEmpty()) {
    RememberFolder(name);
    RememberRecentFile(name);
  }
}

bool TSingleForm::SaveDocument() {
  // A proof that needs a name goes through the dialog, which ends in SaveFile as well.
  if (session_.SaveNeedsName()) return SaveDocumentAs();
  return SaveFile(FileName());
}

bool TSingleForm::SaveDocumentAs() {
  TFileDialogRequest request;
  request.proposedName = FileName();
  // The dialog starts in the proof's own folder; an unnamed proof starts in the folder used last.
  if (!request.proposedName.isEmpty()) saveFolder_ = FolderOf(request.proposedName);
  request.folder = saveFolder_;
  request.filter = kProofFilter;
  request.defaultSuffix = kProofSuffix;
  const QString chosen = AskWritableSaveFile(dialogs_, this, request);
  if (chosen.isEmpty()) return false;
  return SaveFile(chosen);
}

bool TSingleForm::SaveFile(const QString& name) {
  bool reloaded = false;
  // When the answer is no, reloaded becomes the result. True lets a caller such as
  // QueryCloseDocument go on as it would after a save, although nothing was written here.
  if (!MaySaveOverChanges(name, reloaded)) return reloaded;
  TWriteResult written;
  try {
    written = session_.SaveAs(FileNameToBytes(name));
  } catch (const std::bad_alloc&) {
    // Given as the reason, so that the user is told through the same message as for a failed
    // write.
    written.reason = "there is not enough memory to write it";
  }
  if (!written.Ok()) {
    ReportSaveFailure(name, QString::fromStdString(written.reason));
    return false;
  }
  // Reached only after a successful write; a failed one returns above and leaves the caption, the
  // folder and the recent files alone.
  FileNameChanged();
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

// The caption names the file, and the watch follows it: after a save the
// file at the name is a new one.
void TSingleForm::FileNameChanged() {
  UpdateCaption();
  if (fileWatch_) fileWatch_->Watch(FileName());
  WatchLemmaFolders();
}

void TSingleForm::RememberFolder(const QString& path) { Settings::SetInitialDir(FolderOf(path)); }

void TSingleForm::FileExitClick() {
  // A cancelled query or a failed save keeps the window open.
  if (QueryCloseDocument()) close();
}

void TSingleForm::FileMultipleClick() {
  if (!collectionFactory_) return;
  if (!QueryCloseDocument()) return;
  // Made on first use and kept, so later switches find the entries already listed.
  if (!collection_) collection_ = collectionFactory_(*this);
  TakeTurnOnScreen(*this, *collection_->Window());
  // Counted before the current file is added: a collection that was empty still opens the file
  // dialog, even if that file has just become its first entry.
  const int entriesBefore = collection_->EntryCount();
  if (!lastFileName_.isEmpty()) collection_->AddFile(lastFileName_);
  if (entriesBefore == 0) collection_->FileOpenClick();
}

// False as well while no collection window has been made.
bool TSingleForm::CollectionWindowShown() const { return collection_ && collection_->Window()->isVisible(); }
