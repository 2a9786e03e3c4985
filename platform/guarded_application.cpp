/*
 * Catches std::bad_alloc around the delivery of an event and reports it in a message box, or on
 * stderr when no box can be shown. Other exceptions pass through notify.
 */
#include "platform/guarded_application.h"

#include <cstdio>
#include <new>

#include "platform/dialogs.h"

namespace {
const char* const kOutOfMemoryText = "There was not enough memory to finish the last command; it stopped where it was.";
}  // namespace

void TellOutOfMemory(TDialogs& dialogs, QWidget* owner) {
  dialogs.Ask(owner, {QStringLiteral("Out of memory"), QString::fromUtf8(kOutOfMemoryText), TButtons::kOk,
                      TMessageIcon::kError});
}

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory();
    return false;
  }
}

void TGuardedApplication::ReportOutOfMemory() {
  // A failure while the message shows is not told again on top of it.
  if (!dialogs_ || reporting_) {
    std::fprintf(stderr, "vantik2: %s\n", kOutOfMemoryText);
    return;
  }
  // Set before the box opens, because its modal loop delivers events through notify and can end up
  // here again.
  reporting_ = true;
  try {
    TellOutOfMemory(*dialogs_, activeWindow());
  } catch (const std::bad_alloc&) {
    // Showing the box needs memory too.
    std::fprintf(stderr, "vantik2: %s\n", kOutOfMemoryText);
  }
  reporting_ = false;
}
