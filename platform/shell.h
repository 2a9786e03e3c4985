#pragma once

#include <QString>
#include <functional>
#include <memory>

// Hands a file or a URL to the desktop, which opens it with the user's
// program for it.
class TShell {
 public:
  // Hears why the desktop gave up after the target was handed on: the
  // program that opens things ran and failed (no program for the target,
  // for one). Called from the event loop, never after the shell is gone.
  using TLateFailure = std::function<void(const QString& reason)>;

  virtual ~TShell() = default;
  // False when nothing could open the target; reason then says why. True
  // when the target was handed on; lateFailure may still follow.
  virtual bool Open(const QString& target, QString& reason, TLateFailure lateFailure) = 0;
};

// Opens through xdg-open where it is installed, whose exit status tells
// whether a program took the target; elsewhere through Qt's desktop services.
std::unique_ptr<TShell> MakeDesktopShell();
// The same with another opener program, run as `opener TARGET`.
std::unique_ptr<TShell> MakeDesktopShell(const QString& opener);
