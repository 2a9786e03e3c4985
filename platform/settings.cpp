#include "platform/settings.h"

#include <QSettings>
#include <QVariantList>

#include "platform/file_names.h"

namespace {
QSettings Store() { return QSettings(QStringLiteral("Ostrak"), QStringLiteral("Vantik")); }
const QString kRecentFiles = QStringLiteral("RecentFiles");
const QString kShowChanges = QStringLiteral("ShowChanges");
const QString kStepList = QStringLiteral("StepList");
const QString kToolBar = QStringLiteral("ToolBar");
const QString kWindowGeometry = QStringLiteral("WindowGeometry");
const QString kWindowState = QStringLiteral("WindowState");
}  // namespace

QString Settings::InitialDir() { return Store().value(QStringLiteral("InitialDir")).toString(); }

void Settings::SetInitialDir(const QString& folder) { Store().setValue(QStringLiteral("InitialDir"), folder); }

// Kept as the names' bytes: the settings file would turn a byte that is
// not UTF-8 into U+FFFD, and the file could no longer be found.
QStringList Settings::RecentFiles() {
  QStringList paths;
  for (const QVariant& entry : Store().value(kRecentFiles).toList()) {
    const QByteArray bytes = entry.toByteArray();
    if (!bytes.isEmpty()) paths << FileNameFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  }
  return paths;
}

void Settings::SetRecentFiles(const QStringList& paths) {
  QVariantList entries;
  for (const QString& path : paths) entries << QByteArray::fromStdString(FileNameToBytes(path));
  Store().setValue(kRecentFiles, entries);
}

bool Settings::ShowChanges() { return Store().value(kShowChanges, false).toBool(); }

void Settings::SetShowChanges(bool show) { Store().setValue(kShowChanges, show); }
bool Settings::StepListShown() { return Store().value(kStepList, true).toBool(); }

void Settings::SetStepListShown(bool shown) { Store().setValue(kStepList, shown); }

bool Settings::ToolBarShown() { return Store().value(kToolBar, true).toBool(); }

void Settings::SetToolBarShown(bool shown) { Store().setValue(kToolBar, shown); }

QByteArray Settings::WindowGeometry() { return Store().value(kWindowGeometry).toByteArray(); }

QByteArray Settings::WindowState() { return Store().value(kWindowState).toByteArray(); }

void Settings::SetWindowLayout(const QByteArray& geometry, const QByteArray& state) {
  QSettings store = Store();
  store.setValue(kWindowGeometry, geometry);
  store.setValue(kWindowState, state);
}

QStringList Settings::LemmaFolders() { return Store().value(QStringLiteral("LemmaFolders")).toStringList(); }

void Settings::SetLemmaFolders(const QStringList& folders) {
  Store().setValue(QStringLiteral("LemmaFolders"), folders);
}
