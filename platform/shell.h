#pragma once

#include <QString>
#include <memory>

// Hands a file or a URL to the desktop, which opens it with the user's
// program for it.
class TShell {
 public:
  virtual ~TShell() = default;
  // False when nothing could open the target; reason then says why.
  virtual bool Open(const QString& target, QString& reason) = 0;
};

std::unique_ptr<TShell> MakeDesktopShell();
