/*
 * Shows a list of text lines in a read-only box under a small menu, and lets the user copy a
 * selection or save the whole list. The lines are held twice: as plain text in the box for reading
 * and copying, and in lines_, from which the saved RTF is made. Saving therefore does not depend
 * on the selection or on what the box shows.
 */
#include "FAX/axioms_form.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenuBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "files/file_replace.h"
#include "print/rtf_writer.h"
#include "platform/form_font.h"
#include "platform/writable_save_file.h"

TAxiomsForm::TAxiomsForm(QWidget* owner, TDialogs& dialogs, std::vector<std::string> lines)
    : QDialog(owner), dialogs_(dialogs), lines_(std::move(lines)) {
  setWindowTitle(QStringLiteral("Axioms"));
  UseFormFont(*this);
  resize(300, 248);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  richEdit_ = new QTextEdit(this);
  richEdit_->setReadOnly(true);
  // Must follow setReadOnly, which sets the interaction flags itself; the other way round,
  // selecting by keyboard would be lost.
  richEdit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  richEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  richEdit_->setLineWrapMode(QTextEdit::NoWrap);
  layout->addWidget(richEdit_);
  // A QDialog has no menu bar of its own, so the layout keeps it above the text.
  layout->setMenuBar(BuildMenus());

  QStringList paragraphs;
  for (const std::string& line : lines_) paragraphs << QString::fromStdString(line);
  // Set as plain text, so that characters such as < in a line are shown and not taken for markup.
  richEdit_->setPlainText(paragraphs.join(QLatin1Char('\n')));
  richEdit_->moveCursor(QTextCursor::Start);
}

QMenuBar* TAxiomsForm::BuildMenus() {
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("Save &As..."), this, &TAxiomsForm::SaveAs1Click);
  file->addAction(QStringLiteral("&Close"), this, &TAxiomsForm::Close1Click);
  file->addSeparator();
  // Entries without a handler are shown greyed; only Save As, Close and Copy do anything.
  file->addAction(QStringLiteral("&Print"), QKeySequence(QStringLiteral("Ctrl+P")))->setEnabled(false);
  file->addAction(QStringLiteral("Prin&t Setup..."))->setEnabled(false);
  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->addAction(QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")))->setEnabled(false);
  copy_ = edit->addAction(QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")), this,
                          &TAxiomsForm::Copy1Click);
  edit->addAction(QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")))->setEnabled(false);
  edit->addAction(QStringLiteral("Paste &Special..."))->setEnabled(false);
  return bar;
}

void TAxiomsForm::SaveAs1Click() {
  TFileDialogRequest request;
  request.filter = QStringLiteral("Text files (*.txt)");
  const QString name = AskWritableSaveFile(dialogs_, this, request);
  // An empty name means that no file was settled on, and nothing is written.
  if (name.isEmpty()) return;
  // Only a new name is asked about here; an existing file goes straight on to being replaced.
  if (!QFileInfo::exists(name)) {
    const TMessage create{QStringLiteral("Save As"),
                          name + QStringLiteral("\nThis file does not exist.\nCreate the file?"), TButtons::kOkCancel,
                          TMessageIcon::kQuestion};
    if (dialogs_.Ask(this, create) != TAnswer::kOk) return;
  }
  const TWriteResult written = ReplaceFile(FileNameToBytes(name), RtfDocument(lines_));
  if (!written.Ok())
    dialogs_.Ask(this, {QStringLiteral("Save As"),
                        QStringLiteral("Could not write ") + name + QStringLiteral("\n") +
                            QString::fromStdString(written.reason),
                        TButtons::kOk, TMessageIcon::kWarning});
}

void TAxiomsForm::Close1Click() { close(); }

void TAxiomsForm::Copy1Click() {
  const QTextCursor cursor = richEdit_->textCursor();
  // Without a selection the clipboard keeps what it holds.
  if (!cursor.hasSelection()) return;
  // Taken through the fragment because the cursor's selectedText() would give U+2029 between lines
  // instead of newlines.
  QApplication::clipboard()->setText(cursor.selection().toPlainText());
}

void TAxiomsForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  richEdit_->viewport()->update();
}
