#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/proof_export.h"

// The program's settings: the folder of the last proof loaded or saved,
// the proofs opened or saved last, the latest first, whether the editor
// shades what each step changed, whether it shows its step list and its
// tool bar, where the window was with its docks when it last closed, and
// the choices of the last export.
// Kept under the organisation "Ostrak", application "Vantik".
class Settings {
 public:
  static QString InitialDir();
  static void SetInitialDir(const QString& folder);
  static QStringList RecentFiles();
  static void SetRecentFiles(const QStringList& paths);
  static bool ShowChanges();
  static void SetShowChanges(bool show);
  static bool StepListShown();  // shown until the user hides it
  static void SetStepListShown(bool shown);
  static bool ToolBarShown();  // shown until the user hides it
  static void SetToolBarShown(bool shown);
  // QWidget::saveGeometry and QMainWindow::saveState of the window; empty
  // before the first close.
  static QByteArray WindowGeometry();
  static QByteArray WindowState();
  static void SetWindowLayout(const QByteArray& geometry, const QByteArray& state);
  // The folders lemmas are found in after the proof's own (Edit > Lemma
  // Folders...), in order; none at first.
  static QStringList LemmaFolders();
  static void SetLemmaFolders(const QStringList& folders);
  // The export dialog's last choices (a request's options, fragment, crop,
  // shade and engine); the defaults before the first export.
  static TExportRequest ExportChoices();
  static void SetExportChoices(const TExportRequest& choices);
};
