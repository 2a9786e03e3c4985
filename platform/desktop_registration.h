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

// The user's data folder by the freedesktop rules; empty when neither
// $XDG_DATA_HOME nor $HOME says where it is.
QString UserDataHome();

// False for a path that no desktop entry can name: empty, or holding a line
// feed or another control character, which would end or break its line.
bool CanRegisterProgramPath(const QString& programPath);

// The desktop entry's text for a program path that can be registered; the
// path is quoted so that blanks and special characters survive.
QString DesktopEntryText(const QString& programPath);
QString MimeTypeText();

// written: every file holds what it should; changed: some file had to be
// written for that.
struct TRegistrationResult {
  bool written = false;
  bool changed = false;
  explicit operator bool() const { return written; }
};

// Writes the files that do not already hold what they should, replacing
// earlier ones (a link planted in their place is replaced, never followed);
// not written when any could not be, and nothing is written for a path that
// cannot be registered or without a data folder. Callers at start-up
// ignore the result.
TRegistrationResult WriteDesktopRegistration(const TDesktopRegistration& registration);

// Asks the desktop's cache tools, where installed, to pick up changed files.
// Runs them detached; nothing is reported.
void RefreshDesktopCaches(const QString& dataHome);
