#include "model_events.h"

#include <utility>

namespace {
ModelEventHook& Hook() {
  static ModelEventHook hook;
  return hook;
}
}  // namespace

ModelEventHook SetModelEventHook(ModelEventHook hook) { return std::exchange(Hook(), std::move(hook)); }

void ReportModelEvent(ModelEvent event) {
  if (Hook()) Hook()(event);
}
