// Breadth first from both ends, a level at a time: the workers share out the
// frontier's terms, offer every successor (on the goal's end, every
// predecessor) to this end's visited set and look for it in the other end's,
// which no one changes meanwhile.
#include "search/proof_search.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include "search/best_first_search.h"
#include "search/chain_proof.h"
#include "search/memory_budget.h"
#include "search/predecessors.h"
#include "rules/rewrite_helpers.h"
#include "model/text_table.h"
#include "search/visited_set.h"
#include "search/worker_pool.h"

std::int32_t OuterLeftWires(const TGrid& grid) { return grid.ColumnCount() ? TotalLeftArity(grid, 0) : 0; }
std::int32_t OuterRightWires(const TGrid& grid) {
  return grid.ColumnCount() ? TotalRightArity(grid, grid.ColumnCount() - 1) : 0;
}

bool SameOuterWires(const TGrid& a, const TGrid& b) {
  return OuterLeftWires(a) == OuterLeftWires(b) && OuterRightWires(a) == OuterRightWires(b);
}

namespace {

using TClock = std::chrono::steady_clock;
using TOutcome = TSearchResult::Outcome;

// A term on a finished level of one end.
struct TNode {
  const std::string* text;
  std::int32_t parent;
  TRuleStep step;               // from the parent to it
  std::unique_ptr<TGrid> grid;  // dropped once the node has been grown
};

// Where one end has got to.
struct TEnd {
  TVisitedSet visited;
  std::vector<std::vector<TNode>> levels;
  std::int32_t Depth() const { return static_cast<std::int32_t>(levels.size()) - 1; }
  const std::vector<TNode>& Frontier() const { return levels.back(); }
};

// Every term a search has met, which the caller frees when it likes.
struct TMetTerms : TSearchRemains::THeld {
  std::unique_ptr<TEnd> forward = std::make_unique<TEnd>(), backward = std::make_unique<TEnd>();
  // A goal's end given up while the search went on: freeing it then would
  // have cost the search its time.
  std::vector<std::unique_ptr<TEnd>> givenUp;
};

// A successor of the end being grown that the other end holds: the
// frontier node it came from, and by which step.
struct TMeeting {
  std::int32_t length;
  TVisitOrder order;
  TRuleStep step;
  std::string text;
};

// A frontier term's distinct regions, their room counted while they live.
struct TRegionList {
  explicit TRegionList(TMemoryBudget& budget) : held(budget) {}
  std::vector<TRegion> regions;
  TMemoryCharge held;
};

// What growing one term of the goal's end costs, in terms of the start's.
constexpr std::size_t kPredecessorCost = 3;

// On the goal's end, the parts whose candidates are checked: they follow
// every part of undone steps, as they do on a single thread.
constexpr std::uint32_t kCheckedCandidates = std::uint32_t{1} << 31;

// A frontier smaller than this many terms per thread has its terms' work
// shared out region by region, so that a level of a few terms spreads too.
constexpr std::size_t kTermsPerThreadToSplit = 32;
// Parts of the work a thread takes at a time.
constexpr std::size_t kPartsPerBatch = 4;
// How often the thread that runs the search looks at the limits, and how
// many terms it puts in order between two looks when a level is done.
constexpr std::chrono::milliseconds kWatchEvery{50};
constexpr std::size_t kTermsBetweenWatches = std::size_t{1} << 16;
// A worker counts the terms it adds against the bound at least this often.
constexpr std::uint64_t kBytesBetweenCounts = std::uint64_t{64} << 10;

// What the allocator adds to every block it hands out, about.
constexpr std::uint64_t kBlockOverhead = 16;
// Grids that the work on one term writes its steps into, besides the
// terms it adds: the step, the check of an undone step, the text of each.
constexpr std::uint64_t kWorkingGrids = 4;

std::size_t HashOf(const std::string& text) { return std::hash<std::string>{}(text); }

std::uint64_t GridBytes(const TGrid& grid) {
  return sizeof(TGrid) + grid.AllCells().size() * sizeof(CellWord) +
         static_cast<std::uint64_t>(grid.ColumnCount()) * sizeof(std::int32_t) + 3 * kBlockOverhead;
}

std::uint64_t TextBytes(const std::string& text) {
  // A short text lives inside the string itself.
  return text.capacity() < sizeof(std::string) ? 0 : text.capacity() + 1 + kBlockOverhead;
}

// What a visited term costs: its text, the map's node (with its link and
// hash) and bucket, its place in the list of terms its worker reached
// first, its node on the level, and its grid until it has been grown.
std::uint64_t VisitBytes(const std::string& text, const TGrid& grid) {
  return TextBytes(text) + sizeof(TVisitedSet::TEntry) + 4 * sizeof(void*) + kBlockOverhead + sizeof(void*) +
         sizeof(TNode) + GridBytes(grid);
}

std::uint64_t CandidateBytes(const TCandidates& candidates) {
  std::uint64_t bytes = candidates.capacity() * sizeof(TPredecessorCandidate);
  for (const TPredecessorCandidate& candidate : candidates) bytes += GridBytes(candidate.term) - sizeof(TGrid);
  return bytes;
}

class TSearch {
 public:
  TSearch(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer,
          TWorkerPool& pool)
      : limits_(limits),
        bothEnds_(limits.bothEnds),
        memory_(limits.memoryBytes),
        observer_(observer),
        deadline_(TClock::now() +
                  std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(limits.seconds))),
        pool_(pool),
        start_(from),
        goal_(to),
        met_(std::make_unique<TMetTerms>()),
        forward_(met_->forward.get()),
        backward_(met_->backward.get()) {
    for (std::int32_t t = 0; t < pool.Threads(); ++t) scratch_.push_back(std::make_unique<TWorkerGrids>());
    Seed(*forward_, from);
    Seed(*backward_, to);
  }

  TSearchResult Run() {
    TSearchResult result;
    result.outcome = Search(result.steps);
    const bool saysNoChain = result.outcome == TOutcome::kStepLimit || result.outcome == TOutcome::kExhausted;
    // Where the goal's end never grew, the start's has grown alone already.
    if (bothEnds_ && saysNoChain && backward_->Depth() > 0) result.outcome = FromTheStartAlone(result.steps);
    result.progress = Progress();
    if (result.outcome == TOutcome::kFound && goalEndTookSteps_ && result.steps.size() > 1)
      result.shortest = TSearchResult::Shortest::kNotChecked;
    return result;
  }

  // What the search met, for the caller to free.
  std::unique_ptr<TMetTerms> MetTerms() { return std::move(met_); }

 private:
  TOutcome Search(std::vector<TFoundStep>& steps) {
    if (*forward_->levels[0][0].text == *backward_->levels[0][0].text) return TOutcome::kFound;
    while (forward_->Depth() + backward_->Depth() < limits_.maxSteps) {
      Watch();
      if (stopWhy_) return *stopWhy_;
      // The cheaper frontier to grow: a term's predecessors, each checked
      // forward, cost some three times its successors.
      const bool growForward =
          !bothEnds_ || forward_->Frontier().size() <= kPredecessorCost * backward_->Frontier().size();
      TEnd& end = growForward ? *forward_ : *backward_;
      const std::int32_t grownLevel = end.Depth();
      const bool last = forward_->Depth() + backward_->Depth() + 1 == limits_.maxSteps;
      TLevelWork work(end, growForward ? *backward_ : *forward_, !last, !growForward, pool_.Threads(), memory_);
      GrowLevel(work);
      if (stopWhy_) return *stopWhy_;
      if (auto chain = AcceptedChain(work.meetings, growForward, grownLevel)) {
        steps = std::move(*chain);
        return TOutcome::kFound;
      }
      if (last) break;
      if (end.Frontier().empty()) return TOutcome::kExhausted;
    }
    return TOutcome::kStepLimit;
  }

  // The goal's end does not take back every step (some rules drop what
  // they took, so that what they were applied to has no bound; see
  // ForEachPredecessor), so "no chain" from both ends proves nothing. Only
  // the start's end alone may say so: it goes on, in the time that is
  // left, as if it had grown alone from the first, since what it has grown
  // does not depend on the other end, and the goal itself was looked for
  // on every level.
  TOutcome FromTheStartAlone(std::vector<TFoundStep>& steps) {
    if (forward_->Frontier().empty()) return TOutcome::kExhausted;
    bothEnds_ = false;
    met_->givenUp.push_back(std::move(met_->backward));
    met_->backward = std::make_unique<TEnd>();
    backward_ = met_->backward.get();
    Seed(*backward_, goal_);
    return Search(steps);
  }

  void Seed(TEnd& end, const TGrid& term) {
    const std::string text = term.ToText();
    bool added = false;
    TVisitedSet::TEntry* entry = end.visited.Offer(text, HashOf(text), 0, {}, {}, term, added);
    entry->second.node = 0;
    end.levels.emplace_back();
    end.levels[0].push_back(TNode{&entry->first, -1, {}, std::move(entry->second.grid)});
    ++statesSeen_;
    if (!memory_.Take(VisitBytes(text, term))) Stop(TOutcome::kMemoryLimit);
  }

  TSearchProgress Progress() const {
    TSearchProgress progress;
    progress.statesSeen = statesSeen_.load();
    progress.depth = forward_->Depth() + backward_->Depth();
    progress.frontierSize = frontierSize_;
    return progress;
  }

  // What the workers growing one level share.
  struct TLevelWork {
    TLevelWork(TEnd& grown, const TEnd& looked, bool keep, bool fromTheGoal, std::int32_t workers,
               TMemoryBudget& budget)
        : end(grown), other(looked), level(grown.Depth() + 1), kept(keep), backwards(fromTheGoal),
          addedBy(static_cast<std::size_t>(workers)), meetingsHeld(budget) {}
    TEnd& end;
    const TEnd& other;
    std::int32_t level;
    bool kept;
    bool backwards;
    std::mutex meetingsLock;
    std::vector<TMeeting> meetings;
    std::vector<std::vector<TVisitedSet::TEntry*>> addedBy;  // per worker, the terms it first reached
    TMemoryCharge meetingsHeld;
  };

  // Grows the end by one level, gathering the successors that the other
  // end holds; stopWhy_ says when a limit cut the level short. The last
  // level the steps allow is never grown, so its terms are only looked up,
  // not kept.
  void GrowLevel(TLevelWork& work) {
    const std::vector<TNode>& frontier = work.end.Frontier();
    frontierSize_ = static_cast<std::int64_t>(frontier.size());
    if (frontier.size() < kTermsPerThreadToSplit * static_cast<std::size_t>(pool_.Threads()))
      GrowRegionByRegion(work);
    else
      GrowTermByTerm(work);
    Watch();
    if (!stopWhy_ && work.kept) FinishLevel(work);
  }

  // Hands every part of the work out in batches of `batch` parts, each
  // part to one worker.
  void ShareOut(std::size_t parts, std::size_t batch, const std::function<void(std::int32_t, std::size_t)>& part) {
    std::atomic<std::size_t> next{0};
    pool_.Run(
        [&](std::int32_t worker) {
          while (!stopping_.load(std::memory_order_relaxed)) {
            const std::size_t first = next.fetch_add(batch, std::memory_order_relaxed);
            if (first >= parts) return;
            for (std::size_t p = first; p < std::min(parts, first + batch); ++p) part(worker, p);
          }
        },
        [this] { Watch(); }, kWatchEvery);
  }

  // A term's regions, built while the search goes on; false once it stops.
  bool ListRegions(const TGrid& term, TRegionList& list) {
    return DistinctCellRegions(term, list.regions, [&](std::uint64_t bytes) {
      if (!list.held.Set(bytes)) Stop(TOutcome::kMemoryLimit);
      return !stopping_.load(std::memory_order_relaxed);
    });
  }

  void GrowTermByTerm(TLevelWork& work) {
    const std::vector<TNode>& frontier = work.end.Frontier();
    ShareOut(frontier.size(), 1, [&](std::int32_t worker, std::size_t i) {
      TRegionList list(memory_);
      if (!ListRegions(*frontier[i].grid, list)) return;
      for (std::size_t p = 0; p < PartsOf(work, list.regions) && !stopping_.load(std::memory_order_relaxed); ++p)
        GrowPart(work, worker, i, list.regions, p);
    });
  }

  void GrowRegionByRegion(TLevelWork& work) {
    const std::vector<TNode>& frontier = work.end.Frontier();
    std::vector<TRegionList> lists;
    lists.reserve(frontier.size());
    for (std::size_t i = 0; i < frontier.size(); ++i) lists.emplace_back(memory_);
    ShareOut(frontier.size(), 1, [&](std::int32_t, std::size_t i) { ListRegions(*frontier[i].grid, lists[i]); });
    if (stopping_.load()) return;
    std::vector<std::size_t> firstPart{0};
    for (const TRegionList& ofTerm : lists) firstPart.push_back(firstPart.back() + PartsOf(work, ofTerm.regions));
    ShareOut(firstPart.back(), kPartsPerBatch, [&](std::int32_t worker, std::size_t p) {
      const auto term = static_cast<std::size_t>(std::upper_bound(firstPart.begin(), firstPart.end(), p) -
                                                 firstPart.begin() - 1);
      GrowPart(work, worker, term, lists[term].regions, p - firstPart[term]);
    });
  }

  // A term's work: one part per region, and on the goal's end one more for
  // the candidates made from the whole term.
  static std::size_t PartsOf(const TLevelWork& work, const std::vector<TRegion>& regions) {
    return regions.size() + (work.backwards ? 1 : 0);
  }

  // Offers what part `p` of the frontier term's work reaches.
  void GrowPart(TLevelWork& work, std::int32_t worker, std::size_t term, const std::vector<TRegion>& regions,
                std::size_t p) {
    TWorkerGrids& grids = *scratch_[static_cast<std::size_t>(worker)];
    TGrid& scratch = grids.step;
    const TNode& node = work.end.Frontier()[term];
    TMemoryCharge working(memory_);
    if (!working.Set(kWorkingGrids * (GridBytes(*node.grid) + TextBytes(*node.text)))) {
      Stop(TOutcome::kMemoryLimit);
      return;
    }
    TVisitOrder order{static_cast<std::uint32_t>(term), static_cast<std::uint32_t>(p), 0};
    std::int64_t added = 0;
    std::uint64_t bytes = 0;
    auto count = [&] {
      statesSeen_.fetch_add(added, std::memory_order_relaxed);
      if (!memory_.Take(bytes)) Stop(TOutcome::kMemoryLimit);
      added = 0;
      bytes = 0;
    };
    auto offer = [&](const TRuleStep& step, const TGrid& result) {
      if (stopping_.load(std::memory_order_relaxed)) return;
      std::string text = result.ToText();
      const std::size_t hash = HashOf(text);
      const TVisitOrder at = order;
      ++order.successor;
      if (work.kept) {
        bool isNew = false;
        TVisitedSet::TEntry* entry = work.end.visited.Offer(text, hash, work.level, at, step, result, isNew);
        if (!entry) return;
        if (isNew) {
          work.addedBy[static_cast<std::size_t>(worker)].push_back(entry);
          ++added;
          bytes += VisitBytes(text, result);
          if (bytes >= kBytesBetweenCounts) count();
        }
      }
      if (const TVisitedSet::TEntry* there = work.other.visited.Find(text, hash)) {
        const std::lock_guard lock(work.meetingsLock);
        if (!work.meetingsHeld.Add(sizeof(TMeeting) + TextBytes(text))) Stop(TOutcome::kMemoryLimit);
        work.meetings.push_back({work.level + there->second.level, at, step, std::move(text)});
      }
    };
    if (!work.backwards) {
      ForEachSuccessorAt(*node.grid, regions[p], scratch, offer);
    } else {
      TCandidates candidates;
      if (p < regions.size())
        ForEachUndonePredecessorAt(*node.grid, *node.text, regions[p], scratch, grids.check, candidates, offer);
      else
        ReverseCandidates(*node.grid, candidates);
      TMemoryCharge candidatesHeld(memory_);
      if (!candidatesHeld.Set(CandidateBytes(candidates))) Stop(TOutcome::kMemoryLimit);
      order = {order.parent, kCheckedCandidates | order.part, 0};
      ForEachCheckedCandidate(candidates, *node.text, scratch, stopping_, offer);
    }
    count();
  }

  // Cancelling and the time limit, from the thread that runs the search.
  // The memory bound is checked where the memory is counted.
  void CheckLimits() {
    if (observer_.Cancelled()) Stop(TOutcome::kCancelled);
    if (TClock::now() >= deadline_) Stop(TOutcome::kTimeLimit);
  }

  void Watch() {
    CheckLimits();
    observer_.Progress(Progress());
  }

  // Between terms of long loops on the thread that runs the search: true
  // once a limit has stopped it.
  bool StoppedAt(std::size_t i) {
    if (i % kTermsBetweenWatches == 0) CheckLimits();
    return stopping_.load(std::memory_order_relaxed);
  }

  void Stop(TOutcome why) {
    const std::lock_guard lock(stopLock_);
    if (!stopWhy_) stopWhy_ = why;
    stopping_.store(true);
  }

  // The new level's nodes in order of their parents and successors, their
  // grids moved out of the visited set; the grown level's grids dropped.
  // A limit may cut it short, and then the search ends.
  void FinishLevel(TLevelWork& work) {
    TEnd& end = work.end;
    const std::size_t parents = end.Frontier().size();
    std::size_t reached = 0;
    for (const auto& added : work.addedBy) reached += added.size();
    TMemoryCharge ordering(memory_);
    if (!ordering.Set((parents + 1) * 2 * sizeof(std::size_t) + reached * sizeof(TVisitedSet::TEntry*))) {
      Stop(TOutcome::kMemoryLimit);
      return;
    }
    // Bucketed by parent, then each parent's few sorted.
    std::vector<std::size_t> firstOf(parents + 1, 0);
    for (const auto& added : work.addedBy)
      for (const TVisitedSet::TEntry* entry : added) ++firstOf[entry->second.order.parent + 1];
    for (std::size_t p = 0; p < parents; ++p) firstOf[p + 1] += firstOf[p];
    std::vector<TVisitedSet::TEntry*> found(firstOf.back());
    std::vector<std::size_t> filled(firstOf.begin(), firstOf.end() - 1);
    for (const auto& added : work.addedBy)
      for (TVisitedSet::TEntry* entry : added) found[filled[entry->second.order.parent]++] = entry;
    for (std::size_t p = 0; p < parents; ++p) {
      if (StoppedAt(p)) return;
      std::sort(found.begin() + static_cast<std::ptrdiff_t>(firstOf[p]),
                found.begin() + static_cast<std::ptrdiff_t>(firstOf[p + 1]),
                [](auto* a, auto* b) { return a->second.order < b->second.order; });
    }
    std::size_t dropped = 0;
    for (TNode& node : end.levels.back()) {
      if (StoppedAt(++dropped)) return;
      if (node.grid) memory_.Give(GridBytes(*node.grid));
      node.grid.reset();
    }
    std::vector<TNode>& nodes = end.levels.emplace_back();
    nodes.reserve(found.size());
    for (TVisitedSet::TEntry* entry : found) {
      if (StoppedAt(nodes.size() + 1)) return;
      TVisit& visit = entry->second;
      visit.node = static_cast<std::int32_t>(nodes.size());
      nodes.push_back(TNode{&entry->first, static_cast<std::int32_t>(visit.order.parent), visit.step,
                            std::move(visit.grid)});
    }
  }

  // The steps from the start to a node of the start's end.
  std::vector<TFoundStep> ForwardPart(std::int32_t level, std::int32_t node) const {
    std::vector<TFoundStep> steps;
    for (; level > 0; --level) {
      const TNode& n = forward_->levels[static_cast<std::size_t>(level)][static_cast<std::size_t>(node)];
      steps.push_back({n.step, *n.text});
      node = n.parent;
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
  }

  // The steps from a node of the goal's end to the goal: each node there
  // keeps the step, checked forward, that takes it to its parent.
  std::vector<TFoundStep> BackwardPart(std::int32_t level, std::int32_t node) const {
    std::vector<TFoundStep> steps;
    for (; level > 0; --level) {
      const TNode& n = backward_->levels[static_cast<std::size_t>(level)][static_cast<std::size_t>(node)];
      node = n.parent;
      steps.push_back({n.step, *backward_->levels[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(node)].text});
    }
    return steps;
  }

  // The first chain through the meetings, shortest first and then in the
  // order of their parents and successors, whose every step re-derives.
  std::optional<std::vector<TFoundStep>> AcceptedChain(std::vector<TMeeting>& meetings, bool grewForward,
                                                       std::int32_t parentLevel) {
    std::sort(meetings.begin(), meetings.end(), [](const TMeeting& a, const TMeeting& b) {
      return std::tie(a.length, a.order) < std::tie(b.length, b.order);
    });
    for (const TMeeting& meeting : meetings) {
      const TVisit& there = (grewForward ? *backward_ : *forward_).visited.Find(meeting.text, HashOf(meeting.text))->second;
      std::vector<TFoundStep> chain;
      if (grewForward) {
        chain = ForwardPart(parentLevel, static_cast<std::int32_t>(meeting.order.parent));
        chain.push_back({meeting.step, meeting.text});
        for (TFoundStep& step : BackwardPart(there.level, there.node)) chain.push_back(std::move(step));
      } else {
        // The meeting term steps to the goal's frontier node it came from.
        chain = ForwardPart(there.level, there.node);
        const auto parent = static_cast<std::int32_t>(meeting.order.parent);
        chain.push_back({meeting.step, *backward_->levels[static_cast<std::size_t>(parentLevel)][static_cast<std::size_t>(parent)].text});
        for (TFoundStep& step : BackwardPart(parentLevel, parent)) chain.push_back(std::move(step));
      }
      if (Rederives(chain)) {
        goalEndTookSteps_ = !grewForward || there.level > 0;
        return chain;
      }
    }
    return std::nullopt;
  }

  // Every step of the chain made into a proof re-derives as `check`
  // re-derives it, and the chain ends on the goal. The wires of the terms
  // are the ends' own: a chain between terms whose columns do not connect
  // is still a chain of rule steps.
  bool Rederives(const std::vector<TFoundStep>& chain) const {
    std::vector<TRuleStep> steps;
    for (const TFoundStep& found : chain) steps.push_back(found.step);
    const std::unique_ptr<TProof> proof = ChainProof(start_, steps);
    return EveryStepRederives(*proof) && proof->LastStep()->grid->ToText() == *backward_->levels[0][0].text;
  }

  const TSearchLimits& limits_;
  bool bothEnds_;
  TMemoryBudget memory_;
  TSearchObserver& observer_;
  const TClock::time_point deadline_;
  TWorkerPool& pool_;
  // Grids a worker writes steps into, kept from term to term.
  struct TWorkerGrids {
    TGrid step;
    TGrid check;
  };
  std::vector<std::unique_ptr<TWorkerGrids>> scratch_;  // one per worker
  const TGrid start_;
  const TGrid goal_;
  std::unique_ptr<TMetTerms> met_;
  TEnd* forward_;
  TEnd* backward_;
  std::atomic<std::int64_t> statesSeen_{0};
  std::int64_t frontierSize_ = 0;
  std::atomic<bool> stopping_{false};
  bool goalEndTookSteps_ = false;
  std::mutex stopLock_;
  std::optional<TOutcome> stopWhy_;
};

}  // namespace

namespace {

// A chain found where the ends met may be longer than one whose later
// steps the goal's end cannot take back: the start's end alone looks for
// a shorter one, in a quarter of the time and memory left.
void CheckShortest(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TClock::time_point started,
                   TSearchObserver& observer, TSearchResult& result, TWorkerPool& pool) {
  TSearchLimits check = limits;
  check.bothEnds = false;
  check.maxSteps = static_cast<std::int32_t>(result.steps.size()) - 1;
  check.seconds = (limits.seconds - std::chrono::duration<double>(TClock::now() - started).count()) / 4;
  check.memoryBytes = limits.memoryBytes / 4;
  if (check.seconds <= 0) return;
  // Its progress is not the search's: the user's Cancel still holds.
  class TCancelOnly : public TSearchObserver {
   public:
    explicit TCancelOnly(const TSearchObserver& of) : of_(of) {}
    bool Cancelled() const override { return of_.Cancelled(); }

   private:
    const TSearchObserver& of_;
  } cancelOnly(observer);
  TSearchRemains met;
  TSearchResult shorter = FindStepsInPool(from, to, check, cancelOnly, met, pool);
  if (shorter.outcome == TOutcome::kFound) result.steps = std::move(shorter.steps);
  if (shorter.outcome == TOutcome::kFound || shorter.outcome == TOutcome::kStepLimit ||
      shorter.outcome == TOutcome::kExhausted)
    result.shortest = TSearchResult::Shortest::kYes;
}

}  // namespace

std::int32_t SearchThreadsAsked(const TSearchLimits& limits) {
  return limits.threads > 0 ? limits.threads
                            : static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

TSearchResult FindStepsInPool(const TGrid& from, const TGrid& to, const TSearchLimits& limits, TSearchObserver& observer,
                              TSearchRemains& remains, TWorkerPool& pool) {
  if (!SameOuterWires(from, to)) {
    TSearchResult refused;
    refused.outcome = TOutcome::kAritiesDiffer;
    return refused;
  }
  if (limits.bestFirst) return FindStepsBestFirst(from, to, limits, observer, pool);
  const auto started = TClock::now();
  TSearch search(from, to, limits, observer, pool);
  TSearchResult result = search.Run();
  remains.Keep(search.MetTerms());
  if (result.shortest == TSearchResult::Shortest::kNotChecked)
    CheckShortest(from, to, limits, started, observer, result, pool);
  return result;
}

TSearchResult FindStepsOnWholeTerms(const TGrid& from, const TGrid& to, const TSearchLimits& limits,
                                    TSearchObserver& observer, TSearchRemains& remains) {
  const TextReadScope noInterning(TheTextTable());
  TWorkerPool pool(SearchThreadsAsked(limits));
  TSearchResult result = FindStepsInPool(from, to, limits, observer, remains, pool);
  result.threadsAsked = SearchThreadsAsked(limits);
  result.threadsRun = pool.Threads();
  return result;
}
