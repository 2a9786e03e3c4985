#include "model/model_events.h"

#include <utility>

namespace {
// Each thread has its own: what a worker notices while it checks steps
// is nobody's to present, and the interface thread's hook (a beep, a
// message box) must never run on a worker.
ModelEventHook& Hook() {
  thread_local ModelEventHook hook;
  return hook;
}
}  // namespace

ModelEventHook SetModelEventHook(ModelEventHook hook) { return std::exchange(Hook(), std::move(hook)); }

void ReportModelEvent(ModelEvent event) {
  if (Hook()) Hook()(event);
}
