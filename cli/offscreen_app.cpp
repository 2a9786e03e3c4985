#include "cli/offscreen_app.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Batch runs often have no session: that is no news worth a line on stderr.
void QuietAboutSession(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

TOffscreenApp::TOffscreenApp() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietAboutSession);
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  qInstallMessageHandler(nullptr);
}

TOffscreenApp::~TOffscreenApp() = default;
