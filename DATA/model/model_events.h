#pragma once

#include <functional>
#include <utility>

// Things the model notices but does not show. The platform layer decides
// how to present them (a beep, a message box); by default they are ignored.
enum class ModelEvent {
  kBeep,           // a region's leftward walk left the grid
  kNullColumn,     // a missing column was looked up on its right side
  kTextTableFull,  // 65535 distinct texts are in use; a new text was not stored
};

using ModelEventHook = std::function<void(ModelEvent)>;

// The hook of the calling thread: events a thread reports reach only the
// hook that thread set. Returns the hook that was set before, so that
// callers can restore it.
ModelEventHook SetModelEventHook(ModelEventHook hook);
void ReportModelEvent(ModelEvent event);

// Keeps the model quiet while it is asked about data from outside, such as
// a region stored in a file, which may not fit its term.
class TQuietModelEvents {
 public:
  TQuietModelEvents() : previous_(SetModelEventHook({})) {}
  ~TQuietModelEvents() { SetModelEventHook(std::move(previous_)); }
  TQuietModelEvents(const TQuietModelEvents&) = delete;
  TQuietModelEvents& operator=(const TQuietModelEvents&) = delete;

 private:
  ModelEventHook previous_;
};
