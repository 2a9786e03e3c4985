// Editing the collection: adding files, removing entries, breaks, keys
// and the drag of an entry to a new place.
#include <QFileInfo>
#include <QKeyEvent>

#include "files/proof_file.h"
#include "platform/dialogs.h"
#include "FMULT/entry_mark.h"
#include "FMULT/file_list.h"
#include "platform/file_names.h"
#include "FMULT/multiple_form.h"
#include "FMULT/my_drag_object.h"
#include "model/proof.h"
#include "print/proof_standing.h"

namespace {
// This text alone tells a break from a file, and typing the same character in the list inserts
// one.
const QString kBreak = QStringLiteral("-");
}  // namespace

bool TMultipleForm::AddFile(const QString& name) {
  TLoadReport report;
  return AddFile(name, report);
}

bool TMultipleForm::AddFile(const QString& name, TLoadReport& report) {
  // A name already listed counts as success without a new read or a second entry, and the report
  // stays as passed in. The match is on exact text, so two spellings of one path make two entries.
  if (fileList_->Lists(name)) return true;
  TProof proof;
  const TProofStanding standing = StandingOfFile(FileNameToBytes(name), proof);
  report = standing.report;
  // Only a file that cannot be read is refused; a proof with failing steps is still listed, with
  // its cross.
  if (!standing.read) return false;
  auto* entry = new QListWidgetItem(name);
  MarkEntry(*entry, standing);
  // The list owns the entry from here on, and its insert signal counts the text for Lists().
  fileList_->addItem(entry);
  UpdateMenus();
  return true;
}

void TMultipleForm::RefreshMarks() {
  TProof proof;
  for (int row = 0; row < fileList_->count(); ++row) {
    QListWidgetItem& entry = *fileList_->item(row);
    if (entry.text() != kBreak) MarkEntry(entry, StandingOfFile(FileNameToBytes(entry.text()), proof));
  }
}

void TMultipleForm::AddDialogFiles(const QStringList& chosen) {
  int failures = 0;
  QString firstFailure;
  bool firstIsNoFile = false;
  for (const QString& name : chosen) {
    TLoadReport report;
    if (AddFile(name, report)) continue;
    // Only the first failure is remembered, since its name and cause are shown only if no other
    // follows. One failure names the file; two or more give the general text.
    if (failures++ > 0) continue;
    firstFailure = name;
    firstIsNoFile = report.problem == TLoadReport::Problem::kNotRegularFile;
  }
  if (failures == 0) return;
  QString text = failures == 1 ? QStringLiteral("Could not open file ") + firstFailure
                               : QStringLiteral("Could not open some files");
  if (failures == 1 && firstIsNoFile) text += QStringLiteral("\nnot a regular file");
  dialogs_.Ask(this, {QStringLiteral("File Open"), text, TButtons::kOk});
}

void TMultipleForm::FileOpenClick() {
  TFileDialogRequest request;
  request.folder = openFolder_;
  request.filter = QStringLiteral("Equations (*.eq)");
  request.defaultSuffix = QStringLiteral("eq");
  request.multiple = true;
  const QStringList chosen = dialogs_.OpenFiles(this, request);
  if (!chosen.isEmpty()) AddDialogFiles(chosen);
}

void TMultipleForm::FileCloseClick() {
  fileList_->RemoveSelected();
  // Rebuilding the list drops the selection without a selection signal, so the menus must be
  // updated by hand.
  UpdateMenus();
}

// A break never becomes the first entry and never follows another break.
void TMultipleForm::FileInsertBreakClick() {
  const int i = fileList_->currentRow();
  if (i < 0) return;
  const auto isBreak = [&](int row) { return fileList_->item(row)->text() == kBreak; };
  // The break would go in front of row i. With entries A, -, B nothing happens on any of them: A
  // is first, the second is a break and B follows one. Testing i == 0 first keeps isBreak from
  // asking for row -1.
  if (isBreak(i) || i == 0 || isBreak(i - 1)) return;
  fileList_->insertItem(i, kBreak);
  UpdateMenus();
}

std::unique_ptr<TMyDragObject> TMultipleForm::FileListStartDrag() const {
  return std::make_unique<TMyDragObject>(fileList_->currentRow());
}

// The dragged entry lands just in front of the entry it is dropped on,
// whichever way it moves; below the last entry it becomes the last.
void TMultipleForm::FileListDragDrop(const TMyDragObject& source, QPoint at) {
  const int b = source.itemIndex;
  // The index is -1 when the drag was made with no focused entry.
  if (b < 0 || b >= fileList_->count()) return;
  const QListWidgetItem* target = fileList_->itemAt(at);
  // The target's row is taken before the dragged entry leaves the list, and -1 stands for a drop
  // on no entry.
  int a = target ? fileList_->row(target) : -1;
  QListWidgetItem* moved = fileList_->takeItem(b);
  // Taking out row b moves later rows up by one. In A B C D, dropping A on D gives b = 0 and a =
  // 3, lowered to 2, so the result is B C A D. An entry dropped on itself returns to its row, and
  // -1 stays -1.
  if (b < a) --a;
  if (a < 0) fileList_->addItem(moved);
  else fileList_->insertItem(a, moved);
  // The focus follows the moved entry, while NoUpdate leaves the selection alone.
  fileList_->setCurrentItem(moved, QItemSelectionModel::NoUpdate);
  UpdateMenus();
}

bool TMultipleForm::FileListKeyDown(int key) {
  if (key == Qt::Key_Delete) {
    FileCloseClick();
    return true;
  }
  if (key == Qt::Key_Insert) {
    FileOpenClick();
    return true;
  }
  return false;
}

bool TMultipleForm::FileListKeyPress(const QString& character) {
  if (character == kBreak) {
    FileInsertBreakClick();
    return true;
  }
  UpdateMenus();
  return false;
}

bool TMultipleForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fileList_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Matched by key code first, because Delete and Insert give no printable text and would fail
    // the test below. Returning true keeps the key from the list.
    if (FileListKeyDown(key->key())) return true;
    const QString text = key->text();
    if (!text.isEmpty() && text.at(0).isPrint() && FileListKeyPress(text)) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
