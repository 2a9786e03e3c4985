/*
 * Reads and writes the program's persistent settings through QSettings. The functions keep nothing
 * between calls: they open the store, move values and let it go. A missing entry gives an empty
 * value or a stated default. Export choices that must lie in a range are limited on reading rather
 * than on writing, since stored settings can be edited from outside.
 */
#include "platform/settings.h"

#include <QSettings>
#include <QVariantList>

#include <algorithm>

#include "platform/file_names.h"

namespace {
// QSettings can't be copied or moved, so this works just because the object is returned as it is
// made; storing it in a local variable first would not compile.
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
    // Entries that give no bytes are skipped, so the list may come out shorter than the stored
    // one; the order is kept.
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

// A list of one folder can come back from a settings file as a plain string; toStringList makes a
// list of one of it again.
QStringList Settings::LemmaFolders() { return Store().value(QStringLiteral("LemmaFolders")).toStringList(); }

void Settings::SetLemmaFolders(const QStringList& folders) {
  Store().setValue(QStringLiteral("LemmaFolders"), folders);
}

namespace {
const QString kExport = QStringLiteral("Export/");
}  // namespace

TExportRequest Settings::ExportChoices() {
  const QSettings store = Store();
  // A fresh request supplies the defaults, so a missing entry leaves its field at the initial
  // value.
  TExportRequest choices;
  TExportOptions& options = choices.options;
  options.selection = store.value(kExport + "KeySteps", options.selection).toBool();
  // Limited before the cast, so that a stored 7 becomes 2 and -1 becomes 0. The bound has to grow
  // with the enumeration, or a new last value would be read back as the one before it.
  options.names = static_cast<TRuleNames>(
      std::clamp(store.value(kExport + "Names", static_cast<int>(options.names)).toInt(), 0, 2));
  options.numbers = store.value(kExport + "Numbers", options.numbers).toBool();
  options.widthCm = std::clamp(store.value(kExport + "WidthCm", options.widthCm).toDouble(), 1.0, 500.0);
  choices.fragment = store.value(kExport + "Fragment", choices.fragment).toBool();
  choices.crop = store.value(kExport + "Crop", choices.crop).toBool();
  choices.shade = static_cast<TShade>(std::clamp(store.value(kExport + "Shade", static_cast<int>(choices.shade)).toInt(), 0, 2));
  choices.engine = static_cast<TTexEngine>(
      std::clamp(store.value(kExport + "Engine", static_cast<int>(choices.engine)).toInt(), 0, 1));
  return choices;
}

void Settings::SetExportChoices(const TExportRequest& choices) {
  // The enumerations are stored as numbers, so reordering them would change what saved settings
  // mean. A choice added here needs its line in ExportChoices too.
  QSettings store = Store();
  store.setValue(kExport + "KeySteps", choices.options.selection);
  store.setValue(kExport + "Names", static_cast<int>(choices.options.names));
  store.setValue(kExport + "Numbers", choices.options.numbers);
  store.setValue(kExport + "WidthCm", choices.options.widthCm);
  store.setValue(kExport + "Fragment", choices.fragment);
  store.setValue(kExport + "Crop", choices.crop);
  store.setValue(kExport + "Shade", static_cast<int>(choices.shade));
  store.setValue(kExport + "Engine", static_cast<int>(choices.engine));
}
