#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class TDesktopShell : public TShell {
 public:
  bool Open(const QString& target, QString& reason) override {
    if (target.trimmed().isEmpty()) {
      reason = QStringLiteral("There is no file or address to open.");
      return false;
    }
    const QUrl url = QUrl::fromUserInput(target);
    if (!url.isValid()) {
      reason = QStringLiteral("The address is not valid.");
      return false;
    }
    if (!QDesktopServices::openUrl(url)) {
      reason = QStringLiteral("No application is available to open it.");
      return false;
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<TShell> MakeDesktopShell() { return std::make_unique<TDesktopShell>(); }
