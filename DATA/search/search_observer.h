#pragma once

#include <cstdint>

// How far a search has come.
struct TSearchProgress {
  std::int64_t statesSeen = 0;    // distinct terms met, from both ends
  std::int32_t depth = 0;         // steps covered by the two frontiers together
  std::int64_t frontierSize = 0;  // terms of the frontier being grown
};

// What a search tells its caller, and how the caller stops it.
class TSearchObserver {
 public:
  virtual ~TSearchObserver() = default;
  // Called on the thread that runs the search, a few times a second and
  // whenever a level is done.
  virtual void Progress(const TSearchProgress&) {}
  // Asked from every worker thread, often: must be cheap and thread-safe.
  virtual bool Cancelled() const { return false; }
};
