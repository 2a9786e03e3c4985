// File > Open Recent: the last eight proofs opened or saved, kept in the
// settings; choosing one opens it after the close query.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "platform/settings.h"
#include "FMAIN/single_form.h"

namespace {
constexpr int kRecentFileCount = 8;
}  // namespace

void TSingleForm::BuildRecentFilesMenu(QMenu* file) {
  recentFiles_ = file->addMenu(QStringLiteral("Open &Recent"));
  recentFiles_->setObjectName(QStringLiteral("FileRecent"));
  recentFiles_->setToolTipsVisible(true);
  UpdateRecentFilesMenu();
}

void TSingleForm::RememberRecentFile(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = Settings::RecentFiles();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  while (paths.size() > kRecentFileCount) paths.removeLast();
  Settings::SetRecentFiles(paths);
  UpdateRecentFilesMenu();
}

void TSingleForm::ForgetRecentFile(const QString& path) {
  QStringList paths = Settings::RecentFiles();
  paths.removeAll(path);
  Settings::SetRecentFiles(paths);
  UpdateRecentFilesMenu();
}

// Each entry names its file; two of the same name show their folders.
void TSingleForm::UpdateRecentFilesMenu() {
  recentFiles_->clear();
  const QStringList paths = Settings::RecentFiles();
  QStringList names;
  for (const QString& path : paths) names << QFileInfo(path).fileName();
  for (int i = 0; i < paths.size() && i < kRecentFileCount; ++i) {
    QString shown = names.count(names.at(i)) > 1 ? paths.at(i) : names.at(i);
    shown.replace(u'&', QStringLiteral("&&"));
    QAction* entry = recentFiles_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    entry->setToolTip(paths.at(i));
    const QString path = paths.at(i);
    ConnectCommand(entry, [this, path] { OpenRecentFile(path); });
  }
  recentFiles_->setEnabled(!recentFiles_->isEmpty());
}

// A file that is gone or cannot be read leaves the list once it is told;
// one whose reading was cancelled, or found too little memory, stays.
void TSingleForm::OpenRecentFile(const QString& path) {
  if (!QueryCloseDocument()) return;
  if (LoadNamedFile(path) == TLoadOutcome::kRefused) ForgetRecentFile(path);
}
