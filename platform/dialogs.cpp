/*
 * Turns the program's own requests into Qt's modal message box, file dialogs and export dialog,
 * and turns what Qt gives back into the program's types. IconOf and ButtonsOf map the enums on the
 * way in, AnswerOf on the way out. Each dialog lives on the stack for one call and blocks it in
 * exec, so no state passes from one question to the next.
 */
#include "platform/dialogs.h"

#include "platform/export_dialog.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(TMessageIcon icon) {
  switch (icon) {
    case TMessageIcon::kInformation: return QMessageBox::Information;
    case TMessageIcon::kQuestion: return QMessageBox::Question;
    case TMessageIcon::kWarning: return QMessageBox::Warning;
    case TMessageIcon::kError: return QMessageBox::Critical;
    case TMessageIcon::kNone: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(TButtons buttons) {
  switch (buttons) {
    case TButtons::kOkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case TButtons::kYesNo: return QMessageBox::Yes | QMessageBox::No;
    case TButtons::kYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TButtons::kOk: break;
  }
  return QMessageBox::Ok;
}

// A box without a Cancel button can still be dismissed: Escape gives No on a Yes/No box and Ok on
// a box with only OK.
TAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Ok: return TAnswer::kOk;
    case QMessageBox::Yes: return TAnswer::kYes;
    case QMessageBox::No: return TAnswer::kNo;
    default: return TAnswer::kCancel;
  }
}

void SetUp(QFileDialog& dialog, const TFileDialogRequest& request) {
  // An empty folder is not passed on, which leaves the starting place to Qt.
  if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
  dialog.setNameFilter(request.filter);
  dialog.setDefaultSuffix(request.defaultSuffix);
}

// EditFolders is not overridden here, so the base class's own dialog serves.
class TQtDialogs : public TDialogs {
 public:
  TAnswer Ask(QWidget* owner, const TMessage& message) override {
    QMessageBox box(IconOf(message.icon), message.caption, message.text, ButtonsOf(message.buttons), owner);
    // button() is null when the box lacks that button, as Yes in an OK box. Only the caption
    // changes; the answer still goes by the button's identity.
    if (QAbstractButton* yes = box.button(QMessageBox::Yes); yes && !message.yesText.isEmpty())
      yes->setText(message.yesText);
    if (QAbstractButton* no = box.button(QMessageBox::No); no && !message.noText.isEmpty()) no->setText(message.noText);
    return AnswerOf(box.exec());
  }

  QStringList OpenFiles(QWidget* owner, const TFileDialogRequest& request) override {
    QFileDialog dialog(owner, QStringLiteral("Open"));
    SetUp(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
  }

  QString SaveFile(QWidget* owner, const TFileDialogRequest& request) override {
    QFileDialog dialog(owner, QStringLiteral("Save As"));
    SetUp(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets a name be typed that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Comes after SetUp so that the name is offered in the requested folder.
    if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
  }

  bool ExportOptions(QWidget* owner, TExportRequest& choices, TExportFormat format,
                     const TExportPreview& preview) override {
    TExportDialog dialog(owner, choices, format, preview);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Written only after OK, so a cancelled dialog leaves the caller's choices as they were.
    choices = dialog.Choices();
    return true;
  }
};

}  // namespace

std::unique_ptr<TDialogs> MakeQtDialogs() { return std::make_unique<TQtDialogs>(); }
