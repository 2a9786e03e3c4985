// Cut, Copy and Paste follow the focused control; with the drawing
// focused, Copy copies the picture.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "single_form.h"

void TSingleForm::UpdateEditMenu() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused) focused = focusWidget();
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
  editCut_->setEnabled(cut);
  editPaste_->setEnabled(paste);
}

void TSingleForm::EditCutClick() {
  if (QApplication::focusWidget() == Ed && !Ed->isReadOnly()) Ed->cut();
}

void TSingleForm::EditPasteClick() {
  if (QApplication::focusWidget() == Ed && !Ed->isReadOnly()) Ed->paste();
}

void TSingleForm::EditCopyClick() {
  QWidget* focused = QApplication::focusWidget();
  if (focused == Panel)
    CopyPicture();
  else if (focused == EdSel)
    EdSel->copy();
  else if (focused == Ed)
    Ed->copy();
}
