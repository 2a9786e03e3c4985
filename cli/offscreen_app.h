#pragma once

#include <memory>

class QGuiApplication;

// The Qt application that drawing commands need. Without a display the
// command still runs: the offscreen platform is used unless QT_QPA_PLATFORM
// chooses another. Does nothing when an application exists already.
class TOffscreenApp {
 public:
  TOffscreenApp();
  ~TOffscreenApp();
  TOffscreenApp(const TOffscreenApp&) = delete;
  TOffscreenApp& operator=(const TOffscreenApp&) = delete;

 private:
  int argc_ = 1;
  char name_[12] = "vantik2-cli";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};
