// The folder list dialog: one folder a line, and a button that adds one.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"

// Edits a list of folders as plain text in a modal dialog. The list is joined into the text box,
// changed by typing or by the Add Folder button, and split again after OK. `folders` is assigned
// only at the end, so cancelling leaves it alone.
bool TDialogs::EditFolders(QWidget* owner, const QString& caption, QStringList& folders) {
  QDialog dialog(owner);
  dialog.setWindowTitle(caption);
  auto* layout = new QVBoxLayout(&dialog);
  auto* lines = new QPlainTextEdit(&dialog);
  lines->setObjectName(QStringLiteral("FolderLines"));
  lines->setPlainText(folders.join(u'\n'));
  layout->addWidget(lines);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  // ActionRole keeps the button from closing the dialog.
  QPushButton* add = buttons->addButton(QStringLiteral("&Add Folder..."), QDialogButtonBox::ActionRole);
  QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
    const QString folder = QFileDialog::getExistingDirectory(&dialog, QStringLiteral("Add Folder"));
    if (!folder.isEmpty()) lines->appendPlainText(folder);
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(480, 240);
  if (dialog.exec() != QDialog::Accepted) return false;
  QStringList edited;
  for (const QString& line : lines->toPlainText().split(u'\n')) {
    const QString folder = line.trimmed();
    // Blank lines and exact repeats are dropped: "/a", " /a " and "" leave one "/a", while "/a/"
    // would stay as a second entry.
    if (!folder.isEmpty() && !edited.contains(folder)) edited.push_back(folder);
  }
  folders = edited;
  return true;
}
