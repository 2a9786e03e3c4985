#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/grid.h"
#include "search/search_observer.h"
#include "search/search_remains.h"
#include "search/successors.h"

struct TSearchLimits {
  std::int32_t maxSteps = 6;
  double seconds = 60;
  std::int32_t threads = 0;  // 0: one per core
  // The bytes the search may hold: the terms it has met, its frontiers,
  // the region lists and the work on the terms being grown.
  std::uint64_t memoryBytes = std::uint64_t{2} << 30;
  // Grow a frontier from the goal too, and meet in the middle.
  bool bothEnds = true;
  // Grow the terms nearest the goal first instead of a level at a time:
  // often quicker to a long chain, not always to a shortest one.
  bool bestFirst = false;
};

// One step of a found chain: the rule, the region of the term before it,
// and the term it gives.
struct TFoundStep {
  TRuleStep step;
  std::string term;
};

struct TSearchResult {
  enum class Outcome {
    kFound,
    kStepLimit,       // no chain of at most maxSteps steps
    kExhausted,       // no chain at all: every term reachable was tried
    kTimeLimit,
    kMemoryLimit,
    kCancelled,
    kAritiesDiffer,   // no rule changes the outer arities
  };
  Outcome outcome = Outcome::kStepLimit;
  std::vector<TFoundStep> steps;
  TSearchProgress progress;
  // The worker threads asked for and those the system gave.
  std::int32_t threadsAsked = 0;
  std::int32_t threadsRun = 0;
  // The shared columns the chain was looked for without: where there are
  // any, a shorter chain may reach into them.
  std::int32_t columnsLeftOut = 0;
  // Whether a found chain is known to be shortest (a best-first search
  // does not look for one): the goal's end cannot take back every rule, so
  // a chain found where the ends met is checked by the start's end alone,
  // within part of the time left.
  enum class Shortest {
    kYes,
    kWithinWindow,  // shortest in the window it was found in
    kNotChecked,    // the limits cut that check short
  };
  Shortest shortest = Shortest::kYes;
  // Of a best-first search that found no chain: the chain to the term it
  // met nearest the goal, every step checked (none when that is the start).
  std::vector<TFoundStep> closest;
};

// The outer arities of a term: wires on the left of its first column and
// on the right of its last.
std::int32_t OuterLeftWires(const TGrid& grid);
std::int32_t OuterRightWires(const TGrid& grid);
// Whether both sides have as many wires in one term as in the other: no
// rule changes them, so no chain joins terms where they differ.
bool SameOuterWires(const TGrid& a, const TGrid& b);

// A shortest chain of offered rule steps from `from` to `to`, each step
// re-derived as a proof check would before it is handed back. Where the
// terms share columns at their ends, it looks first in a window around the
// columns where they differ, widening it until it is the whole terms: the
// chain is the shortest of the narrowest window that has one, spliced back
// into the whole terms and checked there. Interns no
// text; while it runs, other threads must not intern either (it holds a
// TextReadScope, so an Intern elsewhere waits).
TSearchResult FindSteps(const TGrid& from, const TGrid& to, const TSearchLimits& limits,
                        TSearchObserver& observer);
// The same, leaving the terms it met in `remains`: it answers as soon as
// it knows, and the caller frees them when it likes.
TSearchResult FindSteps(const TGrid& from, const TGrid& to, const TSearchLimits& limits,
                        TSearchObserver& observer, TSearchRemains& remains);
// One search over the whole terms, with no window.
TSearchResult FindStepsOnWholeTerms(const TGrid& from, const TGrid& to, const TSearchLimits& limits,
                                    TSearchObserver& observer, TSearchRemains& remains);

// For the searches of one call: the same on the pool's threads, with the
// caller holding the text table's read scope.
class TWorkerPool;
TSearchResult FindStepsInPool(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer,
                              TSearchRemains& remains, TWorkerPool& pool);
// The worker threads the limits ask for.
std::int32_t SearchThreadsAsked(const TSearchLimits& limits);
