#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "session/step_marks.h"

// The ready call of step marks as a signal that the owner's thread waits
// for, so that a test takes the marks as a window's event loop would.
class TMarksReady {
 public:
  TStepMarks::TReadyCall Call() {
    return [this] {
      const std::lock_guard guard(lock_);
      ready_ = true;
      told_.notify_one();
    };
  }

  // Takes the results as they come until every mark is known; false when
  // the worker stays silent for `patience`.
  bool TakeAll(TStepMarks& marks, std::chrono::seconds patience = std::chrono::seconds(60)) {
    while (!marks.Done()) {
      std::unique_lock guard(lock_);
      if (!told_.wait_for(guard, patience, [&] { return ready_; })) return false;
      ready_ = false;
      guard.unlock();
      marks.TakeResults();
    }
    return true;
  }

 private:
  std::mutex lock_;
  std::condition_variable told_;
  bool ready_ = false;
};
