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
// false where the whole terms do not take it as the window did.
bool SpliceBack(const TGrid& from, const TTermWindow& window, std::vector<TFoundStep>& chain) {
  std::vector<TRuleStep> steps;
  for (const TFoundStep& found : chain) steps.push_back(found.step);
  steps = SplicedBack(steps, window);
  const std::unique_ptr<TProof> proof = ChainProof(from, steps);
  if (!EveryStepRederives(*proof)) return false;
  for (std::size_t i = 0; i < steps.size(); ++i)
    chain[i] = {steps[i], proof->Step(static_cast<std::int32_t>(i + 1))->grid->ToText()};
  return true;
}

// The partial chain that ends nearer the goal.
void KeepNearer(const TGrid& to, std::vector<TFoundStep>& kept, std::vector<TFoundStep>&& other) {
  if (other.empty()) return;
  auto distance = [&](const std::vector<TFoundStep>& chain) {
    TGrid last;
    last.Parse(chain.back().term);
    return TermDistance(last, to);
  };
  if (kept.empty() || distance(other) < distance(kept)) kept = std::move(other);
}

}  // namespace

TSearchResult FindSteps(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer,
                        TSearchRemains& remains) {
  const std::vector<TTermWindow> windows = Widening(CommonColumns(from, to));
  const auto deadline =
      TClock::now() + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(limits.seconds));
  std::vector<TFoundStep> closest;
  for (std::size_t i = 0; i + 1 < windows.size(); ++i) {
    const TTermWindow& window = windows[i];
    TSearchLimits share = limits;
    share.seconds = std::chrono::duration<double>(deadline - TClock::now()).count() / 2;
    share.memoryBytes = limits.memoryBytes / kWindowMemoryShare;
    if (share.seconds <= 0) break;
    TSearchRemains met;
    TSearchResult result = FindStepsOnWholeTerms(WindowOf(from, window), WindowOf(to, window), share, observer, met);
    met.Free();
    if (result.outcome == TOutcome::kFound && SpliceBack(from, window, result.steps) &&
        (result.steps.empty() || result.steps.back().term == to.ToText())) {
      result.columnsLeftOut = window.left + window.right;
      return result;
    }
    if (SpliceBack(from, window, result.closest)) KeepNearer(to, closest, std::move(result.closest));
    if (result.outcome != TOutcome::kFound && !WiderMayFind(result.outcome)) {
      result.closest = std::move(closest);
      return result;
    }
  }
  TSearchLimits rest = limits;
  rest.seconds = std::max(0.0, std::chrono::duration<double>(deadline - TClock::now()).count());
  TSearchResult result = FindStepsOnWholeTerms(from, to, rest, observer, remains);
  if (result.outcome != TOutcome::kFound) {
    KeepNearer(to, closest, std::move(result.closest));
    result.closest = std::move(closest);
  }
  return result;
}

TSearchResult FindSteps(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer) {
  TSearchRemains remains;
  return FindSteps(from, to, limits, observer, remains);
}
