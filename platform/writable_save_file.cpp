/*
 * Repeats the save dialog, with a warning between rounds, until the choice is empty or not a
 * read-only file.
 */
#include "platform/writable_save_file.h"

#include "platform/file_names.h"
#include "files/file_replace.h"

QString AskWritableSaveFile(TDialogs& dialogs, QWidget* owner, const TFileDialogRequest& request) {
  for (;;) {
    const QString chosen = dialogs.SaveFile(owner, request);
    // Empty is tested first, so cancelling ends the loop without a file check.
    if (chosen.isEmpty() || !IsReadOnlyFile(FileNameToBytes(chosen))) return chosen;
    dialogs.Ask(owner, {QStringLiteral("Save As"),
                        chosen + QStringLiteral("\nThis file is read-only: you may not write it.\n"
                                                "Try again with a different file name."),
                        TButtons::kOk, TMessageIcon::kWarning});
  }
}
