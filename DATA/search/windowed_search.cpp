// The search in widening windows: every window but the last has half the
// time left and a sixteenth of the memory, and what it met is freed before
// the next, wider one starts. A window that cannot hold the chain thus
// costs the whole terms' search little.
#include <algorithm>
#include <chrono>

#include "search/chain_proof.h"
#include "search/proof_search.h"
#include "search/search_window.h"
#include "search/term_distance.h"
#include "search/worker_pool.h"
#include "model/text_table.h"

namespace {

using TClock = std::chrono::steady_clock;
using TOutcome = TSearchResult::Outcome;

constexpr std::uint64_t kWindowMemoryShare = 16;

// Outcomes after which a wider window may still find a chain.
bool WiderMayFind(TOutcome outcome) {
  return outcome == TOutcome::kStepLimit || outcome == TOutcome::kExhausted || outcome == TOutcome::kTimeLimit ||
         outcome == TOutcome::kMemoryLimit || outcome == TOutcome::kAritiesDiffer;
}

// A window's chain as steps of the whole terms, each term written out;
// false where the whole terms do not take it as the window did. Its last
// term's distance to the goal, where asked for.
bool SpliceBack(const TGrid& from, const TTermWindow& window, std::vector<TFoundStep>& chain,
                const TGrid* goal = nullptr, std::int64_t* distance = nullptr) {
  if (chain.empty()) return true;
  std::vector<TRuleStep> steps;
  for (const TFoundStep& found : chain) steps.push_back(found.step);
  steps = SplicedBack(steps, window);
  const std::unique_ptr<TProof> proof = ChainProof(from, steps);
  if (!EveryStepRederives(*proof)) return false;
  for (std::size_t i = 0; i < steps.size(); ++i)
    chain[i] = {steps[i], proof->Step(static_cast<std::int32_t>(i + 1))->grid->ToText()};
  if (goal && distance) *distance = TermDistance(*proof->LastStep()->grid, *goal);
  return true;
}

// The partial chain that ends nearest the goal so far.
struct TNearest {
  std::vector<TFoundStep> chain;
  std::int64_t distance = 0;
  void Offer(std::vector<TFoundStep>&& other, std::int64_t otherDistance) {
    if (other.empty() || (!chain.empty() && otherDistance >= distance)) return;
    chain = std::move(other);
    distance = otherDistance;
  }
};

TSearchResult InWindows(const TGrid& from, const TGrid& to, const std::vector<TTermWindow>& windows,
                        const TSearchLimits& limits, TSearchObserver& observer, TSearchRemains& remains,
                        TWorkerPool& pool) {
  const auto deadline =
      TClock::now() + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(limits.seconds));
  TNearest closest;
  for (std::size_t i = 0; i + 1 < windows.size(); ++i) {
    const TTermWindow& window = windows[i];
    TSearchLimits share = limits;
    share.seconds = std::chrono::duration<double>(deadline - TClock::now()).count() / 2;
    share.memoryBytes = limits.memoryBytes / kWindowMemoryShare;
    if (share.seconds <= 0) break;
    TSearchRemains met;
    TSearchResult result = FindStepsInPool(WindowOf(from, window), WindowOf(to, window), share, observer, met, pool);
    met.Free();
    if (result.outcome == TOutcome::kFound && SpliceBack(from, window, result.steps) &&
        (result.steps.empty() || result.steps.back().term == to.ToText())) {
      result.columnsLeftOut = window.left + window.right;
      if (!limits.bestFirst && result.steps.size() > 1 && result.shortest == TSearchResult::Shortest::kYes)
        result.shortest = TSearchResult::Shortest::kWithinWindow;
      return result;
    }
    std::int64_t distance = 0;
    if (SpliceBack(from, window, result.closest, &to, &distance)) closest.Offer(std::move(result.closest), distance);
    if (result.outcome != TOutcome::kFound && !WiderMayFind(result.outcome)) {
      result.closest = std::move(closest.chain);
      return result;
    }
  }
  TSearchLimits rest = limits;
  rest.seconds = std::max(0.0, std::chrono::duration<double>(deadline - TClock::now()).count());
  TSearchResult result = FindStepsInPool(from, to, rest, observer, remains, pool);
  if (result.outcome != TOutcome::kFound) {
    std::int64_t distance = 0;
    if (SpliceBack(from, {}, result.closest, &to, &distance)) closest.Offer(std::move(result.closest), distance);
    result.closest = std::move(closest.chain);
  }
  return result;
}

}  // namespace

TSearchResult FindSteps(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer,
                        TSearchRemains& remains) {
  const std::vector<TTermWindow> windows = Widening(CommonColumns(from, to));
  const TextReadScope noInterning(TheTextTable());
  // One pool for every window: threads that have just ended may still
  // count against a process limit when the next are asked for.
  TWorkerPool pool(SearchThreadsAsked(limits));
  TSearchResult result = InWindows(from, to, windows, limits, observer, remains, pool);
  result.threadsAsked = SearchThreadsAsked(limits);
  result.threadsRun = pool.Threads();
  return result;
}


TSearchResult FindSteps(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer) {
  TSearchRemains remains;
  return FindSteps(from, to, limits, observer, remains);
}
