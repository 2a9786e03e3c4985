#pragma once

#include <QString>

class QWidget;
class TDialogs;
class TShell;

// Handing files and URLs to the desktop, with a warning box when it
// refuses. The owner of the warning is the window that asked.

// True when the desktop took the file; otherwise the failure is reported,
// and so is a failure the desktop reports after it took the file.
bool ShellExecuteChecked(TShell& shell, TDialogs& dialogs, QWidget* owner, const QString& file,
                         const QString& errorCaption);
// "Trying to open "FILE"" and the reason, in a warning box titled caption.
void ReportShellFailure(TDialogs& dialogs, QWidget* owner, const QString& errorCaption, const QString& file,
                        const QString& reason);
bool OpenUrl(TShell& shell, TDialogs& dialogs, QWidget* owner, const QString& url);
// Opens the URL and does not wait for the program that shows it.
void LaunchUrl(TShell& shell, TDialogs& dialogs, QWidget* owner, const QString& url);
