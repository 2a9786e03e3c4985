#pragma once

#include <QString>

// The program's one setting: the folder of the last proof loaded or saved.
// Kept under the organisation "Ostrak", application "Vantik".
class Settings {
 public:
  static QString InitialDir();
  static void SetInitialDir(const QString& folder);
};
