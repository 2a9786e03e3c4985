// Best first: one frontier ordered by distance to the goal. The successors
// of a term are made on one thread at a time, each a term's whole work.
#include "search/best_first_search.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "search/chain_proof.h"
#include "search/memory_budget.h"
#include "search/successors.h"
#include "search/term_distance.h"

namespace {

using TClock = std::chrono::steady_clock;
using TOutcome = TSearchResult::Outcome;

// What the allocator and the containers add to every term met, about.
constexpr std::uint64_t kBytesPerTerm = 160;
constexpr std::chrono::milliseconds kWatchEvery{50};

struct TMet {
  std::int32_t parent;
  TRuleStep step;
  std::int32_t depth;
  std::int64_t distance;
  std::unique_ptr<TGrid> grid;  // until it has been grown
};

class TBestFirst {
 public:
  TBestFirst(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer)
      : from_(from), goal_(to), goalText_(to.ToText()), limits_(limits), observer_(observer), memory_(limits.memoryBytes),
        deadline_(TClock::now() +
                  std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(limits.seconds))) {}

  TSearchResult Run() {
    TSearchResult result;
    result.outcome = Search(result);
    result.progress = {static_cast<std::int64_t>(met_.size()), deepest_, static_cast<std::int64_t>(open_.size())};
    if (result.outcome != TOutcome::kFound && closest_ > 0) result.closest = CheckedChain(closest_);
    return result;
  }

 private:
  TOutcome Search(TSearchResult& result) {
    if (!Meet(from_.ToText(), from_, -1, {}, 0)) return TOutcome::kMemoryLimit;
    if (met_[0].distance == 0) return TOutcome::kFound;
    bool cut = false;
    TGrid scratch;
    while (!open_.empty()) {
      if (const auto why = Stopped()) return *why;
      const std::int32_t node = std::get<3>(open_.top());
      open_.pop();
      if (met_[static_cast<std::size_t>(node)].depth >= limits_.maxSteps) {
        cut = true;
        continue;
      }
      const std::unique_ptr<TGrid> grid = std::move(met_[static_cast<std::size_t>(node)].grid);
      memory_.Give(GridBytes(*grid));
      std::int32_t reached = -1;
      ForEachSuccessor(*grid, scratch, stopping_, [&](const TRuleStep& step, const TGrid& term) {
        if (reached >= 0 || stopping_.load(std::memory_order_relaxed)) return;
        std::string text = term.ToText();
        if (seen_.contains(text)) return;
        const bool isGoal = text == goalText_;
        if (!Meet(std::move(text), term, node, step, met_[static_cast<std::size_t>(node)].depth + 1)) return;
        if (isGoal) reached = static_cast<std::int32_t>(met_.size()) - 1;
        if (++sinceWatch_ % 256 == 0) Stopped();
      });
      if (reached >= 0) {
        result.steps = CheckedChain(reached);
        if (!result.steps.empty()) return TOutcome::kFound;
      }
    }
    if (const auto why = Stopped()) return *why;
    return cut ? TOutcome::kStepLimit : TOutcome::kExhausted;
  }

  static std::uint64_t GridBytes(const TGrid& grid) {
    return sizeof(TGrid) + grid.AllCells().size() * sizeof(CellWord) +
           static_cast<std::uint64_t>(grid.ColumnCount()) * sizeof(std::int32_t);
  }

  // Records a term first met; false once the memory bound is passed.
  bool Meet(std::string text, const TGrid& term, std::int32_t parent, const TRuleStep& step, std::int32_t depth) {
    if (!memory_.Take(2 * text.size() + kBytesPerTerm + GridBytes(term))) {
      Stop(TOutcome::kMemoryLimit);
      return false;
    }
    const auto node = static_cast<std::int32_t>(met_.size());
    const std::int64_t distance = TermDistance(term, goal_);
    met_.push_back({parent, step, depth, distance, std::make_unique<TGrid>(term)});
    seen_.emplace(std::move(text), node);
    open_.emplace(distance, depth, node, node);
    deepest_ = std::max(deepest_, depth);
    const TMet& best = met_[static_cast<std::size_t>(closest_)];
    if (std::tie(distance, depth) < std::tie(best.distance, best.depth)) closest_ = node;
    return true;
  }

  // The steps to the node, checked as `check` checks them; empty where
  // they do not re-derive.
  std::vector<TFoundStep> CheckedChain(std::int32_t node) const {
    std::vector<TRuleStep> steps;
    for (std::int32_t n = node; met_[static_cast<std::size_t>(n)].parent >= 0; n = met_[static_cast<std::size_t>(n)].parent)
      steps.push_back(met_[static_cast<std::size_t>(n)].step);
    std::reverse(steps.begin(), steps.end());
    const std::unique_ptr<TProof> proof = ChainProof(from_, steps);
    if (!EveryStepRederives(*proof)) return {};
    std::vector<TFoundStep> chain;
    for (std::size_t i = 0; i < steps.size(); ++i)
      chain.push_back({steps[i], proof->Step(static_cast<std::int32_t>(i + 1))->grid->ToText()});
    return chain;
  }

  void Stop(TOutcome why) {
    if (!stopWhy_) stopWhy_ = why;
    stopping_.store(true);
  }

  // The limits, looked at now and then; what stopped the search, if any.
  std::optional<TOutcome> Stopped() {
    const auto now = TClock::now();
    if (now - lastWatch_ >= kWatchEvery) {
      lastWatch_ = now;
      observer_.Progress({static_cast<std::int64_t>(met_.size()), deepest_, static_cast<std::int64_t>(open_.size())});
    }
    if (observer_.Cancelled()) Stop(TOutcome::kCancelled);
    if (now >= deadline_) Stop(TOutcome::kTimeLimit);
    return stopWhy_;
  }

  const TGrid& from_;
  const TGrid& goal_;
  const std::string goalText_;
  const TSearchLimits& limits_;
  TSearchObserver& observer_;
  TMemoryBudget memory_;
  const TClock::time_point deadline_;
  TClock::time_point lastWatch_ = TClock::now();
  std::vector<TMet> met_;
  std::unordered_map<std::string, std::int32_t> seen_;
  // Nearest first, then fewest steps, then first met.
  using TOpen = std::tuple<std::int64_t, std::int32_t, std::int32_t, std::int32_t>;
  std::priority_queue<TOpen, std::vector<TOpen>, std::greater<>> open_;
  std::int32_t closest_ = 0;
  std::int32_t deepest_ = 0;
  std::uint64_t sinceWatch_ = 0;
  std::atomic<bool> stopping_{false};
  std::optional<TOutcome> stopWhy_;
};

}  // namespace

TSearchResult FindStepsBestFirst(const TGrid& from, const TGrid& to, const TSearchLimits& limits,
                                 TSearchObserver& observer) {
  TBestFirst search(from, to, limits, observer);
  TSearchResult result = search.Run();
  result.threadsAsked = result.threadsRun = 1;
  return result;
}
