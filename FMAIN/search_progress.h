#pragma once

#include <QString>
#include <functional>
#include <thread>

#include "search/proof_search.h"
#include "search/simplifier.h"

class QWidget;
class TGrid;

// Runs Find Steps' searches and Simplify Selection's simplifications, each
// on a thread of its own while a modal progress dialog shows how far it has
// come, with Cancel. The dialog is modal so that nothing on this thread
// interns a text while the work reads them. A search answers first and then
// frees the terms it met on its own thread; the next piece of work, and the
// runner's end, wait for that.
class TSearchRunner {
 public:
  TSearchRunner() = default;
  TSearchRunner(const TSearchRunner&) = delete;
  TSearchRunner& operator=(const TSearchRunner&) = delete;
  ~TSearchRunner();

  // Both terms must stay untouched until it returns. When the event loop
  // is told to end meanwhile (the program quits), the search is cancelled.
  TSearchResult Run(QWidget* owner, const TGrid& from, const TGrid& to, const TSearchLimits& limits);
  // The same for a simplification of the term; its observer is the dialog's.
  TSimplifyResult Simplify(QWidget* owner, const TGrid& term, TSimplifyOptions options);

 private:
  struct TLooks {
    QString objectName, title;
    std::function<QString(const TSearchProgress&)> label;
  };
  // Runs `work` on its thread and shows its progress until it returns;
  // `work` is let go of on that thread after it has answered.
  void RunWithProgress(QWidget* owner, const TLooks& looks, std::function<void(TSearchObserver&)> work);

  std::thread last_;
};
