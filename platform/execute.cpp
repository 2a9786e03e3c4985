/*
 * Passes a file or URL to the shell object and puts up a warning box when it is refused. The URL
 * functions go through ShellExecuteChecked, which reaches ReportShellFailure in two ways: at once
 * when Open returns false, or later through the callback given to Open.
 */
#include "platform/execute.h"

#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"
#include "platform/shell.h"

bool ShellExecuteChecked(TShell& shell, TDialogs& dialogs, QWidget* owner, const QString& file,
                         const QString& errorCaption) {
  QString reason;
  // A refusal that comes later still gets its warning, over the window
  // that asked while it is open.
  const QPointer<QWidget> asker(owner);
  // Holds dialogs by reference, so that object has to outlive any late call; a window destroyed by
  // then makes asker null, and the warning has no owner.
  const auto reportLater = [&dialogs, asker, errorCaption, file](const QString& lateReason) {
    ReportShellFailure(dialogs, asker.data(), errorCaption, file, lateReason);
  };
  if (shell.Open(file, reason, reportLater)) return true;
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
