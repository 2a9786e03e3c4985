/*
 * Opens files and URLs through the shell and shows a warning box with the shell's reason when that
 * fails. URLs take the same checked path as files, under a caption of their own. LaunchUrl can
 * drop the result because a failure has been shown to the user by then.
 */
#include "execute.h"

#include "dialogs.h"
#include "shell.h"

bool ShellExecuteChecked(TShell& shell, TDialogs& dialogs, QWidget* owner, const QString& file,
                         const QString& errorCaption) {
  QString reason;
  if (shell.Open(file, reason)) return true;
  ReportShellFailure(dialogs, owner, errorCaption, file, reason);
  return false;
}

void ReportShellFailure(TDialogs& dialogs, QWidget* owner, const QString& errorCaption, const QString& file,
                        const QString& reason) {
  const QString text = QStringLiteral("Trying to open \"") + file + QStringLiteral("\"\n") + reason;
  dialogs.Ask(owner, {errorCaption, text, TButtons::kOk, TMessageIcon::kWarning});
}

bool OpenUrl(TShell& shell, TDialogs& dialogs, QWidget* owner, const QString& url) {
  return ShellExecuteChecked(shell, dialogs, owner, url, QStringLiteral("Error opening URL"));
}

void LaunchUrl(TShell& shell, TDialogs& dialogs, QWidget* owner, const QString& url) {
  OpenUrl(shell, dialogs, owner, url);
}
