#pragma once

#include <thread>

#include "search/proof_search.h"

class QWidget;
class TGrid;

// Runs Find Steps' searches, each on a thread of its own while a modal
// progress dialog shows the states seen and the depth, with Cancel. The
// dialog is modal so that nothing on this thread interns a text while the
// search reads them. A search answers first and then frees the terms it
// met on its own thread; the next search, and the runner's end, wait for
// that.
class TSearchRunner {
 public:
  TSearchRunner() = default;
  TSearchRunner(const TSearchRunner&) = delete;
  TSearchRunner& operator=(const TSearchRunner&) = delete;
  ~TSearchRunner();

  // Both terms must stay untouched until it returns. When the event loop
  // is told to end meanwhile (the program quits), the search is cancelled.
  TSearchResult Run(QWidget* owner, const TGrid& from, const TGrid& to, const TSearchLimits& limits);

 private:
  std::thread last_;
};
