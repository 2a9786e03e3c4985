// The search in widening windows: every window but the last has half the
// time left and a sixteenth of the memory, and what it met is freed before
// the next, wider one starts. A window that cannot hold the chain thus
// costs the whole terms' search little.
#include <algorithm>
#include <chrono>

#include "search/chain_proof.h"
#include "search/proof_search.h"
#include "search/search_window.h"

namespace {

using TClock = std::chrono::steady_clock;
using TOutcome = TSearchResult::Outcome;

constexpr std::uint64_t kWindowMemoryShare = 16;

// Outcomes after which a wider window may still find a chain.
bool WiderMayFind(TOutcome outcome) {
  return outcome == TOutcome::kStepLimit || outcome == TOutcome::kExhausted || outcome == TOutcome::kTimeLimit ||
         outcome == TOutcome::kMemoryLimit || outcome == TOutcome::kAritiesDiffer;
}

// The window's chain as steps of the whole terms, each term written out;
// false where the whole terms do not take it as the window did.
bool SpliceBack(const TGrid& from, const TGrid& to, const TTermWindow& window, TSearchResult& result) {
  std::vector<TRuleStep> steps;
  for (const TFoundStep& found : result.steps) steps.push_back(found.step);
  steps = SplicedBack(steps, window);
  const std::unique_ptr<TProof> proof = ChainProof(from, steps);
  if (!EveryStepRederives(*proof) || !(*proof->LastStep()->grid == to)) return false;
  for (std::size_t i = 0; i < steps.size(); ++i)
    result.steps[i] = {steps[i], proof->Step(static_cast<std::int32_t>(i + 1))->grid->ToText()};
  return true;
}

}  // namespace

TSearchResult FindSteps(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer,
                        TSearchRemains& remains) {
  const std::vector<TTermWindow> windows = Widening(CommonColumns(from, to));
  const auto deadline =
      TClock::now() + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(limits.seconds));
  for (std::size_t i = 0; i + 1 < windows.size(); ++i) {
    const TTermWindow& window = windows[i];
    TSearchLimits share = limits;
    share.seconds = std::chrono::duration<double>(deadline - TClock::now()).count() / 2;
    share.memoryBytes = limits.memoryBytes / kWindowMemoryShare;
    if (share.seconds <= 0) break;
    TSearchRemains met;
    TSearchResult result = FindStepsOnWholeTerms(WindowOf(from, window), WindowOf(to, window), share, observer, met);
    met.Free();
    if (result.outcome == TOutcome::kFound && SpliceBack(from, to, window, result)) {
      result.columnsLeftOut = window.left + window.right;
      return result;
    }
    if (result.outcome != TOutcome::kFound && !WiderMayFind(result.outcome)) return result;
  }
  TSearchLimits rest = limits;
  rest.seconds = std::max(0.0, std::chrono::duration<double>(deadline - TClock::now()).count());
  return FindStepsOnWholeTerms(from, to, rest, observer, remains);
}

TSearchResult FindSteps(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer) {
  TSearchRemains remains;
  return FindSteps(from, to, limits, observer, remains);
}
