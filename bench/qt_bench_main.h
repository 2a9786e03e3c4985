#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "model/text_table.h"

// Runs the registered benchmarks inside a Qt application of the given kind,
// offscreen unless a platform is asked for, with the text table loaded.
template <class Application>
int RunQtBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application application(argc, argv);
  CreateTextTable();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeTextTable();
  return 0;
}
