// Best first: one frontier ordered by distance to the goal, its nearest
// term grown at a time, the term's regions shared out among the workers.
#include "search/best_first_search.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "search/chain_proof.h"
#include "search/distinct_regions.h"
#include "search/worker_pool.h"
#include "search/memory_budget.h"
#include "search/successors.h"
#include "search/term_distance.h"

namespace {

using TClock = std::chrono::steady_clock;
using TOutcome = TSearchResult::Outcome;

// What the allocator and the containers add to every term met, about.
constexpr std::uint64_t kBytesPerTerm = 160;
// Serves twice: as the interval handed to the pool's watch and as the least gap between two
// progress reports in Stopped.
constexpr std::chrono::milliseconds kWatchEvery{50};

// A node is known by its index in met_. The start has parent -1, so following parents from any
// node ends there.
struct TMet {
  std::int32_t parent;
  TRuleStep step;
  std::int32_t depth;
  std::int64_t distance;
  std::unique_ptr<TGrid> grid;  // until it has been grown
};

// Search pops the nearest node and Grow has the workers make its successors, but only the merge
// after the pool's run changes met_, seen_ and open_. That keeps these containers free of locks;
// just the memory budget and the stop state are shared for writing.
class TBestFirst {
 public:
  // The grids, the limits and the observer are held by reference, so they must outlive the search.
  // The deadline counts from construction.
  TBestFirst(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer,
             TWorkerPool& pool)
      : pool_(pool), from_(from), goal_(to), goalText_(to.ToText()), limits_(limits), observer_(observer), memory_(limits.memoryBytes),
        deadline_(TClock::now() +
                  std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(limits.seconds))) {
    for (std::int32_t t = 0; t < pool.Threads(); ++t) scratch_.push_back(std::make_unique<TGrid>());
  }

  TSearchResult Run() {
    TSearchResult result;
    result.outcome = Search(result);
    result.progress = {static_cast<std::int64_t>(met_.size()), deepest_, static_cast<std::int64_t>(open_.size())};
    // Node 0 is the start itself, whose chain is empty, so a closest term is answered only when
    // some other node came nearer.
    if (result.outcome != TOutcome::kFound && closest_ > 0) result.closest = CheckedChain(closest_);
    return result;
  }

 private:
  TOutcome Search(TSearchResult& result) {
    std::string text = from_.ToText();
    if (!memory_.Take(2 * text.size() + kBytesPerTerm + GridBytes(from_))) return TOutcome::kMemoryLimit;
    Meet(std::move(text), std::make_unique<TGrid>(from_), TermDistance(from_, goal_), -1, {}, 0);
    if (met_[0].distance == 0) return TOutcome::kFound;
    bool cut = false;
    while (!open_.empty()) {
      if (const auto why = Stopped()) return *why;
      // The node number stands twice in the tuple: third to break ties by first met, fourth as the
      // value read here.
      const std::int32_t node = std::get<3>(open_.top());
      open_.pop();
      // With maxSteps 3, a term at depth 3 may still be the goal, since Grow tests that when the
      // term is met, but it is not grown. `cut` remembers this, so that an emptied frontier is not
      // reported as exhausted.
      if (met_[static_cast<std::size_t>(node)].depth >= limits_.maxSteps) {
        cut = true;
        continue;
      }
      // A node is popped once, so its grid can go after growing. Its text, parent and step stay,
      // for spotting duplicates and rebuilding the chain, and stay counted in the budget.
      const std::unique_ptr<TGrid> grid = std::move(met_[static_cast<std::size_t>(node)].grid);
      memory_.Give(GridBytes(*grid));
      const std::int32_t reached = Grow(node, *grid);
      if (reached >= 0) {
        result.steps = CheckedChain(reached);
        if (!result.steps.empty()) return TOutcome::kFound;
      }
    }
    // A stop during the last Grow can leave the frontier empty; without this look it would pass
    // for an exhausted search.
    if (const auto why = Stopped()) return *why;
    return cut ? TOutcome::kStepLimit : TOutcome::kExhausted;
  }

  // A successor made on a worker, kept until the term's work is merged.
  struct TMade {
    TRuleStep step;
    std::string text;
    std::unique_ptr<TGrid> grid;
    std::int64_t distance;
    std::uint64_t bytes;
  };

  // Grows the node's term: its regions shared out among the workers, each
  // successor written, measured against the goal and kept by region; then
  // the new ones met in the order of their regions, as on one thread. The
  // node met on the goal, or -1.
  std::int32_t Grow(std::int32_t node, const TGrid& grid) {
    TMemoryCharge listed(memory_);
    std::vector<TRegion> regions;
    if (!DistinctCellRegions(grid, regions, [&](std::uint64_t bytes) {
          if (!listed.Set(bytes)) Stop(TOutcome::kMemoryLimit);
          return !stopping_.load(std::memory_order_relaxed);
        }))
      return -1;
    // One list per region, filled only by the worker that claimed the region. Merging the lists in
    // region order gives the nodes the same numbers however the threads were timed.
    std::vector<std::vector<TMade>> made(regions.size());
    std::atomic<std::size_t> next{0};
    pool_.Run(
        [&](std::int32_t worker) {
          TGrid& scratch = *scratch_[static_cast<std::size_t>(worker)];
          // The counter hands each region index to one worker. The stop flag is read before
          // claiming, so a region already claimed is worked to its end.
          for (std::size_t r; !stopping_.load(std::memory_order_relaxed) &&
                              (r = next.fetch_add(1, std::memory_order_relaxed)) < regions.size();)
            ForEachSuccessorAt(grid, regions[r], scratch, [&](const TRuleStep& step, const TGrid& term) {
              std::string text = term.ToText();
              // Filters only terms met before this Grow. Two regions of the same term can still
              // make equal successors; the merge drops the later one.
              if (seen_.contains(text)) return;
              const std::uint64_t bytes = 2 * text.size() + kBytesPerTerm + GridBytes(term);
              if (!memory_.Take(bytes)) Stop(TOutcome::kMemoryLimit);
              made[r].push_back({step, std::move(text), std::make_unique<TGrid>(term), TermDistance(term, goal_), bytes});
            });
        },
        [this] { Stopped(); }, kWatchEvery);
    std::int32_t reached = -1;
    const std::int32_t depth = met_[static_cast<std::size_t>(node)].depth + 1;
    for (std::vector<TMade>& ofRegion : made)
      for (TMade& successor : ofRegion) {
        // Once the goal is reached or a stop is set, the remaining successors are dropped like
        // duplicates, each returning the bytes charged for it.
        if (reached >= 0 || stopping_.load(std::memory_order_relaxed) || seen_.contains(successor.text)) {
          memory_.Give(successor.bytes);
          continue;
        }
        // Must come before Meet, which moves the text away and gives the node the index
        // met_.size() has now.
        if (successor.text == goalText_) reached = static_cast<std::int32_t>(met_.size());
        Meet(std::move(successor.text), std::move(successor.grid), successor.distance, node, successor.step, depth);
      }
    return reached;
  }

  static std::uint64_t GridBytes(const TGrid& grid) {
    return sizeof(TGrid) + grid.AllCells().size() * sizeof(CellWord) +
           static_cast<std::uint64_t>(grid.ColumnCount()) * sizeof(std::int32_t);
  }

  // Records a term first met, its room already counted.
  void Meet(std::string text, std::unique_ptr<TGrid> term, std::int64_t distance, std::int32_t parent,
            const TRuleStep& step, std::int32_t depth) {
    const auto node = static_cast<std::int32_t>(met_.size());
    met_.push_back({parent, step, depth, distance, std::move(term)});
    seen_.emplace(std::move(text), node);
    // Under std::greater the smallest tuple is on top: distance 4 at depth 2 goes before distance
    // 4 at depth 3, and both before distance 5 at depth 1.
    open_.emplace(distance, depth, node, node);
    deepest_ = std::max(deepest_, depth);
    const TMet& best = met_[static_cast<std::size_t>(closest_)];
    // Strictly less, so among equals the node met first stays closest. The start is compared with
    // itself and leaves closest_ at 0.
    if (std::tie(distance, depth) < std::tie(best.distance, best.depth)) closest_ = node;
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
    // Step 0 of the proof is the start, so the term that steps[i] makes is step i + 1.
    for (std::size_t i = 0; i < steps.size(); ++i)
      chain.push_back({steps[i], proof->Step(static_cast<std::int32_t>(i + 1))->grid->ToText()});
    return chain;
  }

  // From any worker.
  void Stop(TOutcome why) {
    const std::lock_guard lock(stopLock_);
    // The first reason stays; later ones, from other workers or limits, do not replace it.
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
    // Asked before the deadline, so a search both cancelled and out of time reports the
    // cancellation.
    if (observer_.Cancelled()) Stop(TOutcome::kCancelled);
    if (now >= deadline_) Stop(TOutcome::kTimeLimit);
    const std::lock_guard lock(stopLock_);
    return stopWhy_;
  }

  TWorkerPool& pool_;
  std::vector<std::unique_ptr<TGrid>> scratch_;  // one per worker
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
  std::atomic<bool> stopping_{false};
  std::mutex stopLock_;
  std::optional<TOutcome> stopWhy_;
};

}  // namespace

TSearchResult FindStepsBestFirst(const TGrid& from, const TGrid& to, const TSearchLimits& limits,
                                 TSearchObserver& observer, TWorkerPool& pool) {
  return TBestFirst(from, to, limits, observer, pool).Run();
}
