// Cut, Copy and Paste follow the focused control; with the drawing
// focused, Copy copies the picture.
#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "FMAIN/single_form.h"

void TSingleForm::UpdateEditMenu() {
  // The window's own focused control: while a message box is up, the
  // application's focus lies in the box.
  QWidget* focused = focusWidget();
  bool copy = false, cut = false, paste = false;
  QString copyCaption;
  if (focused == Panel) {
    copy = true;
    copyCaption = QStringLiteral("Copy picture");
  } else if (focused == EdSel || focused == Ed) {
    copy = true;
    copyCaption = QStringLiteral("Copy");
    cut = paste = focused == Ed && !Ed->isReadOnly();
  }
  editCopy_->setText(copyCaption);
  editCopy_->setEnabled(copy);
  editCopyPaper_->setEnabled(focused == Panel);
  editCut_->setEnabled(cut);
  editPaste_->setEnabled(paste);
}

void TSingleForm::EditCutClick() {
  if (focusWidget() == Ed && !Ed->isReadOnly()) Ed->cut();
}

void TSingleForm::EditPasteClick() {
  if (focusWidget() == Ed && !Ed->isReadOnly()) Ed->paste();
}

void TSingleForm::EditCopyClick() {
  QWidget* focused = focusWidget();
  if (focused == Panel)
    view_->CopyPicture();
  else if (focused == EdSel)
    EdSel->copy();
  else if (focused == Ed)
    Ed->copy();
}

// Like Copy picture, from the drawing only.
void TSingleForm::CopyPaperPicture() {
  if (focusWidget() == Panel) view_->CopyPaperPicture();
}
