// Changes that other programs make to the open proof's file: an unchanged
// proof is offered for reloading, and a save asks before it overwrites them.
#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "FMAIN/single_form.h"

namespace {
const QString kFileChangedCaption = QStringLiteral("File changed");
}  // namespace

void TSingleForm::WatchDocumentFile(const TFileWatchFactory& factory) {
  if (factory) fileWatch_ = factory([this] { OfferReloadOfChangedFile(); });
}

void TSingleForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Back from another program: what it did to the file is told now.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QTimer::singleShot(0, this, [this] { OfferReloadOfChangedFile(); });
}

void TSingleForm::OfferReloadOfChangedFile() {
  // Not over another program's window: the window asks once it is active.
  if (askingAboutFile_ || reading_.Waiting() || !isActiveWindow()) return;
  // Changes made here are not dropped unasked; saving asks about the file.
  if (session_.Modified() || !session_.TakeChangeElsewhere()) return;
  askingAboutFile_ = true;
  const TAnswer answer = dialogs_.Ask(
      this, {kFileChangedCaption,
             QStringLiteral("The file %1 has been changed by another program.\nDo you want to reload it?").arg(FileName()),
             TButtons::kYesNo, TMessageIcon::kQuestion});
  askingAboutFile_ = false;
  if (answer == TAnswer::kYes) ReloadDocument();
}

// The file as it is now, shown at the step that was shown where it has one.
bool TSingleForm::ReloadDocument() {
  const int shown = session_.CurrentIndex();
  if (LoadNamedFile(FileName()) != TLoadOutcome::kLoaded) return false;
  GoToStep(std::min(shown, session_.Proof().StepCount() - 1));
  return true;
}

bool TSingleForm::MaySaveOverChanges(const QString& name, bool& reloaded) {
  reloaded = false;
  if (!session_.SaveWouldOverwriteChanges(FileNameToBytes(name))) return true;
  TMessage question{kFileChangedCaption,
                    QStringLiteral("The file %1 has been changed by another program since it was opened or saved here.\n"
                                   "Do you want to overwrite it with this proof, or reload it and lose the changes made "
                                   "in this window?")
                        .arg(name),
                    TButtons::kYesNoCancel, TMessageIcon::kWarning};
  question.yesText = QStringLiteral("&Overwrite");
  question.noText = QStringLiteral("&Reload");
  askingAboutFile_ = true;
  const TAnswer answer = dialogs_.Ask(this, question);
  askingAboutFile_ = false;
  if (answer == TAnswer::kYes) return true;
  if (answer == TAnswer::kNo) reloaded = ReloadDocument();
  return false;
}
