// Undo, Redo and Delete: the session's commands, the question before a
// deletion, and the Edit menu's captions that name what they would do.
#include <QAction>
#include <QFrame>
#include <QPlainTextEdit>

#include "platform/dialogs.h"
#include "FMAIN/single_form.h"

void TSingleForm::EditUndoClick() { session_.Undo(); }

void TSingleForm::EditRedoClick() {
  const TStepEdit edit = session_.Redo();
  if (edit.done && edit.deletedFrom >= 0) FocusAfterDeletion(edit);
}

// With only step 0 left, its term is there to be typed over.
void TSingleForm::FocusAfterDeletion(const TStepEdit& edit) {
  if (edit.deletedFrom == 1) {
    Ed->setFocus();
    SelectEditorFirstLine();
  } else {
    Panel->setFocus();
  }
}

void TSingleForm::EditDeleteClick() {
  const int first = session_.FirstStepToDelete();
  // A negative index means there is nothing to delete, so no question is asked.
  if (first < 0) return;
  // Steps count from 0: with 8 steps and first at 5, the question names steps 5 through to 7.
  const int count = session_.Proof().StepCount();
  const QString question =
      QStringLiteral("Are you sure you want to delete steps %1 through to %2?").arg(first).arg(count - 1);
  if (dialogs_.Ask(this, {QStringLiteral("Delete"), question, TButtons::kOkCancel, TMessageIcon::kQuestion}) !=
      TAnswer::kOk)
    return;
  const TStepEdit edit = session_.DeleteFrom(first);
  if (edit.done) FocusAfterDeletion(edit);
}

void TSingleForm::UpdateUndoMenu() {
  const auto caption = [](const char* verb, const THistoryEntry* top, auto nameOf) {
    if (!top) return QString::fromLatin1(verb);
    QString name = QString::fromStdString(nameOf(*top));
    name.replace(u'&', QStringLiteral("&&"));
    return QString::fromLatin1(verb) + u' ' + name;
  };
  editUndo_->setText(caption("Undo", session_.UndoTop(), UndoName));
  editUndo_->setEnabled(session_.CanUndo());
  editRedo_->setText(caption("Redo", session_.RedoTop(), RedoName));
  editRedo_->setEnabled(session_.CanRedo());
  editDelete_->setEnabled(session_.Proof().StepCount() > 1);
}
