#pragma once

#include <functional>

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
