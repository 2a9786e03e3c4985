#pragma once

#include <QByteArray>
#include <QString>

// The proof file type and the program, registered with the desktop the
// freedesktop way: a MIME type for *.eq and a desktop entry that opens such
// files with the program, both under the user's data folder.
struct TDesktopRegistration {
  QString programPath;  // the executable the desktop entry starts
  QString dataHome;     // $XDG_DATA_HOME, or ~/.local/share
  QByteArray icon;      // SVG of the program's icon; empty: none written
};

inline constexpr const char* kProofMimeType = "application/x-vantik-proof";
inline constexpr const char* kDesktopEntryName = "vantik2.desktop";

// The user's data folder by the freedesktop rules.
QString UserDataHome();

// The desktop entry's text for a program path; the path is quoted so that
// blanks and special characters survive.
QString DesktopEntryText(const QString& programPath);
QString MimeTypeText();

// Writes the files, replacing earlier ones; false when any could not be
// written. Callers at start-up ignore the result.
bool WriteDesktopRegistration(const TDesktopRegistration& registration);

// Asks the desktop's cache tools, where installed, to pick up the files.
// Runs them detached; nothing is reported.
void RefreshDesktopCaches(const QString& dataHome);
