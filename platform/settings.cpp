#include "settings.h"

#include <QSettings>

namespace {
QSettings Store() { return QSettings(QStringLiteral("Ostrak"), QStringLiteral("Vantik")); }
}  // namespace

QString Settings::InitialDir() { return Store().value(QStringLiteral("InitialDir")).toString(); }

void Settings::SetInitialDir(const QString& folder) { Store().setValue(QStringLiteral("InitialDir"), folder); }
