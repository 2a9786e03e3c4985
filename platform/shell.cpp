#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// What the opener's exit says, in the words of xdg-open's exit codes.
QString ReasonOfExit(const QString& opener, int code, QProcess::ExitStatus status) {
  const QString name = QFileInfo(opener).fileName();
  if (status != QProcess::NormalExit) return name + QStringLiteral(" stopped before it could open it.");
  if (code == 2) return QStringLiteral("The file does not exist.");
  if (code == 3) return QStringLiteral("No application is available to open it.");
  return name + QStringLiteral(" could not open it (exit code %1).").arg(code);
}

class TDesktopShell : public TShell {
 public:
  explicit TDesktopShell(QString opener) : opener_(std::move(opener)) {}

  // An opener still running when the program ends is stopped without a report.
  ~TDesktopShell() override {
    for (QProcess* process : running_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
      process->disconnect();
      process->kill();
      process->waitForFinished(1000);
    }
  }

  bool Open(const QString& target, QString& reason, TLateFailure lateFailure) override {
    if (target.trimmed().isEmpty()) {
      reason = QStringLiteral("There is no file or address to open.");
      return false;
    }
    const QUrl url = QUrl::fromUserInput(target);
    if (!url.isValid()) {
      reason = QStringLiteral("The address is not valid.");
      return false;
    }
    if (opener_.isEmpty()) {
      if (QDesktopServices::openUrl(url)) return true;
      reason = QStringLiteral("No application is available to open it.");
      return false;
    }
    return StartOpener(url, reason, std::move(lateFailure));
  }

 private:
  // The opener runs on its own; its exit is heard from the event loop, so
  // that a browser it keeps waiting for never holds up the window.
  bool StartOpener(const QUrl& url, QString& reason, TLateFailure lateFailure) {
    auto* process = new QProcess(&running_);
    process->setProgram(opener_);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
      reason = QFileInfo(opener_).fileName() + QStringLiteral(" could not be started: ") + process->errorString();
      delete process;
      return false;
    }
    QObject::connect(process, &QProcess::finished, process,
                     [process, opener = opener_, lateFailure = std::move(lateFailure)](int code,
                                                                                      QProcess::ExitStatus status) {
                       process->deleteLater();
                       if ((status != QProcess::NormalExit || code != 0) && lateFailure)
                         lateFailure(ReasonOfExit(opener, code, status));
                     });
    return true;
  }

  QString opener_;
  QObject running_;  // owns the openers that have not ended yet
};

}  // namespace

std::unique_ptr<TShell> MakeDesktopShell() {
  return MakeDesktopShell(QStandardPaths::findExecutable(QStringLiteral("xdg-open")));
}

std::unique_ptr<TShell> MakeDesktopShell(const QString& opener) { return std::make_unique<TDesktopShell>(opener); }
