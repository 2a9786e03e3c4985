#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "search/chain_proof.h"
#include "model/grid.h"
#include "rules/proof_check.h"
#include "search/proof_search.h"
#include "tests/data/random_terms.h"
#include "tests/data/found_chain.h"
#include "tests/data/search_pairs.h"
#include "model/text_table.h"
#include "tests/wide_terms.h"

namespace {

using TOutcome = TSearchResult::Outcome;

TSearchResult Search(const std::string& from, const std::string& to, const TSearchLimits& limits) {
  TGrid start, goal;
  start.Parse(from);
  goal.Parse(to);
  TSearchObserver quiet;
  return FindSteps(start, goal, limits, quiet);
}

// Whether a search went back to the start alone after both ends met
// nowhere: the depth it reports then goes down.
class TStartOverWatch : public TSearchObserver {
 public:
  void Progress(const TSearchProgress& progress) override {
    if (progress.depth < depth_) startedOver = true;
    depth_ = progress.depth;
  }
  bool startedOver = false;

 private:
  std::int32_t depth_ = 0;
};


const TTermLimits kSmallTerms{3, 4, false, 2, 2};

class TCancelAfter : public TSearchObserver {
 public:
  explicit TCancelAfter(std::int64_t states) : states_(states) {}
  void Progress(const TSearchProgress& progress) override {
    if (progress.statesSeen >= states_) cancelled_ = true;
    ++reports_;
  }
  bool Cancelled() const override { return cancelled_; }
  std::int32_t Reports() const { return reports_; }

 private:
  const std::int64_t states_;
  std::atomic<bool> cancelled_{false};
  std::int32_t reports_ = 0;
};

// Two terms with the same outer arities that no short chain joins.
const char* const kFarFrom = "--";
const char* const kFarTo = "x";

}  // namespace

TEST(DistinctCellRegions, EverySelectionOnceAndNoneLeftOut) {
  std::mt19937 random(7);
  for (int n = 0; n < 20; ++n) {
    TGrid term;
    MakeRandomTerm(term, random);
    std::set<std::vector<std::uint32_t>> all, distinct;
    auto key = [&](const TRegion& region) {
      const auto selection = term.SelectionOf(region);
      std::vector<std::uint32_t> k{static_cast<std::uint32_t>(selection->firstColumn)};
      for (std::int32_t i = 0; i < selection->Count(); ++i) k.push_back(selection->Get(i));
      return k;
    };
    for (const TRegion& region : AllRegions(term))
      if (RegionSelectsCells(term, region)) all.insert(key(region));
    const std::vector<TRegion> regions = DistinctCellRegions(term);
    for (const TRegion& region : regions) {
      ASSERT_TRUE(RegionSelectsCells(term, region));
      EXPECT_TRUE(distinct.insert(key(region)).second) << term.ToText() << ": two regions select the same cells";
    }
    EXPECT_EQ(distinct, all) << term.ToText();
  }
}

// Growing from the start alone finds a shortest chain, and so does growing
// from both ends within the same steps: the goal's end grows by the terms
// that step to it, not by steps that undo one.
TEST(ProofSearch, FindsChainsBuiltByForwardStepsNoLonger) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    const std::int32_t length = 1 + static_cast<std::int32_t>(seed % 3);
    const TSearchPair pair = ForwardChainPair(seed, length, kSmallTerms);
    SCOPED_TRACE(pair.from + " -> " + pair.to);
    TSearchLimits limits;
    limits.maxSteps = length;
    limits.threads = 3;
    limits.bothEnds = false;
    const TSearchResult ahead = Search(pair.from, pair.to, limits);
    ASSERT_EQ(ahead.outcome, TOutcome::kFound);
    EXPECT_LE(ahead.steps.size(), static_cast<std::size_t>(length));
    EXPECT_EQ(ChainFault(pair.from, pair.to, ahead), "") << Described(ahead);
    limits.bothEnds = true;
    TGrid start, goal;
    start.Parse(pair.from);
    goal.Parse(pair.to);
    TStartOverWatch watch;
    const TSearchResult both = FindSteps(start, goal, limits, watch);
    ASSERT_EQ(both.outcome, TOutcome::kFound);
    EXPECT_FALSE(watch.startedOver) << "the ends did not meet";
    EXPECT_LE(both.steps.size(), static_cast<std::size_t>(length)) << Described(both);
    EXPECT_EQ(ChainFault(pair.from, pair.to, both), "") << Described(both);
  }
}

// Rule 40 puts a bang box round a region and no single step takes it off,
// so the goal's end cannot grow back over it: not meeting in the middle
// must not be told as "no chain".
TEST(ProofSearch, AStepThatNoStepUndoesIsStillFound) {
  TSearchLimits limits;
  limits.maxSteps = 2;
  limits.threads = 2;
  const std::string from = "x.x", to = "!--._---.)--.--";
  const TSearchResult result = Search(from, to, limits);
  ASSERT_EQ(result.outcome, TOutcome::kFound);
  EXPECT_EQ(result.steps.size(), 2u) << Described(result);
  EXPECT_EQ(ChainFault(from, to, result), "") << Described(result);
}

// Every step of this chain is one that no offered step undoes (rules 52,
// 40, 4 and 44): the goal's end must take them back itself, or the start's
// end alone has to go through hundreds of thousands of terms.
TEST(ProofSearch, MeetsInTheMiddleThroughStepsNoStepUndoes) {
  TSearchLimits limits;
  limits.maxSteps = 4;
  limits.seconds = 30;
  limits.threads = 4;
  const std::string from = "x.--.>.<.x", to = "!--._-x.)--.!2--._2>2._2<2.)20--.>.<.x.!--._x-.)--";
  const TSearchResult result = Search(from, to, limits);
  ASSERT_EQ(result.outcome, TOutcome::kFound);
  EXPECT_EQ(result.steps.size(), 4u) << Described(result);
  EXPECT_EQ(ChainFault(from, to, result), "") << Described(result);
}

// The search looks for rule steps between the terms it is given: where
// their columns do not connect (a cross of two wires, then one wire), the
// chain of steps is still found, and each of its steps re-derives.
TEST(ProofSearch, FindsStepsBetweenTermsWhoseColumnsDoNotConnect) {
  TSearchLimits limits;
  limits.maxSteps = 3;
  limits.threads = 1;
  const TSearchResult result = Search("x.-", "x.-.-", limits);
  ASSERT_EQ(result.outcome, TOutcome::kFound);
  ASSERT_EQ(result.steps.size(), 1u) << Described(result);
  EXPECT_EQ(result.steps[0].term, "x.-.-");
}

TEST(ProofSearch, SameTermNeedsNoSteps) {
  const TSearchResult result = Search("x.-", "x.-", {});
  EXPECT_EQ(result.outcome, TOutcome::kFound);
  EXPECT_TRUE(result.steps.empty());
}

TEST(ProofSearch, DifferentOuterAritiesAreRefusedAtOnce) {
  TSearchLimits limits;
  limits.maxSteps = 50;
  const auto started = std::chrono::steady_clock::now();
  const TSearchResult result = Search("-", "x", limits);
  EXPECT_EQ(result.outcome, TOutcome::kAritiesDiffer);
  EXPECT_EQ(result.progress.statesSeen, 0) << "nothing may be searched";
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

TEST(ProofSearch, SaysWhenNoChainFitsTheSteps) {
  TSearchLimits limits;
  limits.maxSteps = 1;
  const TSearchResult result = Search(kFarFrom, kFarTo, limits);
  EXPECT_EQ(result.outcome, TOutcome::kStepLimit);
  EXPECT_TRUE(result.steps.empty());
}

TEST(ProofSearch, StopsAtItsTimeLimit) {
  TSearchLimits limits;
  limits.maxSteps = 40;
  limits.seconds = 0.3;
  limits.threads = 2;
  const auto started = std::chrono::steady_clock::now();
  const TSearchResult result = Search(kFarFrom, kFarTo, limits);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(result.outcome, TOutcome::kTimeLimit);
  EXPECT_GT(result.progress.statesSeen, 1);
  EXPECT_LT(took, std::chrono::seconds(3)) << "a level in progress must not run on past the limit";
}

TEST(ProofSearch, StopsWhenCancelled) {
  TSearchLimits limits;
  limits.maxSteps = 40;
  limits.seconds = 60;
  limits.threads = 2;
  TGrid start, goal;
  start.Parse(kFarFrom);
  goal.Parse(kFarTo);
  TCancelAfter observer(50);
  const auto started = std::chrono::steady_clock::now();
  const TSearchResult result = FindSteps(start, goal, limits, observer);
  EXPECT_EQ(result.outcome, TOutcome::kCancelled);
  EXPECT_GT(observer.Reports(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// However wide the terms, the limits hold: a thousand columns give half a
// million regions, and every successor is as wide.
TEST(ProofSearch, AWideSearchStopsAtItsLimits) {
  struct TCase {
    double seconds;
    std::uint64_t memoryBytes;
    TOutcome stoppedBy;
  };
  const TCase cases[] = {
      {1, std::uint64_t{2} << 30, TOutcome::kTimeLimit},
      {60, std::uint64_t{16} << 20, TOutcome::kMemoryLimit},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    TSearchLimits limits;
    limits.maxSteps = 10;
    limits.threads = 2;
    limits.seconds = c.seconds;
    limits.memoryBytes = c.memoryBytes;
    const auto started = std::chrono::steady_clock::now();
    const TSearchResult result = Search(CrossesInARow(1000), CrossesInARow(1000, kUnmadeAtom), limits);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(result.outcome, c.stoppedBy);
    EXPECT_LT(took.count(), std::min(3 * c.seconds, 30.0));
  }
}

// Cancels at its second look at the limits, which comes while the first
// term's regions are being listed.
class TCancelWhileListing : public TSearchObserver {
 public:
  void Progress(const TSearchProgress&) override {
    if (++reports_ != 2) return;
    cancelledAt = std::chrono::steady_clock::now();
    cancelled_ = true;
  }
  bool Cancelled() const override { return cancelled_; }
  std::chrono::steady_clock::time_point cancelledAt;

 private:
  std::int32_t reports_ = 0;
  std::atomic<bool> cancelled_{false};
};

TEST(ProofSearch, CancelStopsItWhileItListsRegions) {
  TSearchLimits limits;
  limits.maxSteps = 10;
  limits.threads = 2;
  limits.seconds = 600;
  TGrid start, goal;
  // Fifty million regions: seconds to list, even at full speed.
  start.Parse(CrossesInARow(10000));
  goal.Parse(CrossesInARow(10000, kUnmadeAtom));
  TCancelWhileListing observer;
  TSearchRemains remains;
  const TSearchResult result = FindStepsOnWholeTerms(start, goal, limits, observer, remains);
  const std::chrono::duration<double> afterCancel = std::chrono::steady_clock::now() - observer.cancelledAt;
  EXPECT_EQ(result.outcome, TOutcome::kCancelled);
  EXPECT_EQ(result.progress.statesSeen, 2) << "nothing past the two ends was reached";
  EXPECT_LT(afterCancel.count(), 2.0);
}

// The bound is on what the search itself holds, whatever else the process
// holds: a caller with more than the bound in use still gets its answer.
TEST(ProofSearch, TheMemoryBoundIsTheSearchsOwn) {
  const std::vector<char> heldElsewhere(std::size_t{128} << 20, 1);
  TSearchLimits limits;
  limits.maxSteps = 2;
  limits.memoryBytes = std::uint64_t{64} << 20;
  const TSearchResult result = Search("-.-", "-.-.-.-.-.-", limits);
  EXPECT_EQ(result.outcome, TOutcome::kStepLimit);
  EXPECT_EQ(heldElsewhere.back(), 1);
}

TEST(ProofSearch, StopsCleanlyAtItsMemoryBound) {
  TSearchLimits limits;
  limits.maxSteps = 40;
  limits.memoryBytes = 256 * 1024;
  const TSearchResult result = Search(kFarFrom, kFarTo, limits);
  EXPECT_EQ(result.outcome, TOutcome::kMemoryLimit);
  EXPECT_TRUE(result.steps.empty());
}

TEST(ProofSearch, SameChainOnAnyNumberOfThreads) {
  for (std::uint32_t seed = 30; seed < 33; ++seed) {
    const TSearchPair pair = ForwardChainPair(seed, 3, kSmallTerms);
    SCOPED_TRACE(pair.from + " -> " + pair.to);
    TSearchLimits limits;
    limits.maxSteps = 3;
    limits.threads = 1;
    const std::string alone = Described(Search(pair.from, pair.to, limits));
    for (const std::int32_t threads : {3, 8}) {
      limits.threads = threads;
      EXPECT_EQ(Described(Search(pair.from, pair.to, limits)), alone) << threads << " threads";
    }
  }
}

// Interning on another thread waits for the search, which reads labels on
// all of its own threads meanwhile; the labels of both come out whole.
TEST(ProofSearch, InterningElsewhereWaitsForTheSearch) {
  const std::string from = ":f:-.--", to = ":f:-.x";
  TSearchLimits limits;
  limits.maxSteps = 40;
  limits.seconds = 0.5;
  limits.threads = 4;
  std::atomic<bool> searching{true};
  std::thread interner([&] {
    for (int i = 0; searching; ++i) {
      const CellWord word = SetCellLabel(MakeCell(ckAtom, 1, 1), "label " + std::to_string(i));
      ASSERT_EQ(CellLabel(word), "label " + std::to_string(i));
    }
  });
  const TSearchResult result = Search(from, to, limits);
  searching = false;
  interner.join();
  EXPECT_EQ(result.outcome, TOutcome::kTimeLimit);
  EXPECT_GT(result.progress.statesSeen, 100);
}

// Grids made and dropped on many threads at once stay known to the table:
// a reclaim afterwards keeps the texts of the grids that live.
TEST(TextTableThreads, GridsMadeOnManyThreadsAtOnce) {
  TGrid kept;
  kept.Parse(":kept label:.-");
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 4000; ++i) {
        TGrid copy(kept);
        TGrid moved(std::move(copy));
        moved.DeleteColumn(0);
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(kept.ToText(), ":kept label:.-");
}

// The goal's end cannot take back rule 13, so the ends meet first on a
// three-step chain (13, 7, 8); the start's end alone then finds the two
// steps 14 and 13.
TEST(ProofSearch, AChainWhereTheEndsMetGivesWayToAShorterOne) {
  TSearchLimits limits;
  limits.maxSteps = 6;
  limits.seconds = 60;
  limits.threads = 2;
  const std::string from = "-x.x-.-x", to = "x-.x21.---";
  const TSearchResult result = Search(from, to, limits);
  ASSERT_EQ(result.outcome, TOutcome::kFound);
  EXPECT_EQ(result.steps.size(), 2u) << Described(result);
  EXPECT_EQ(result.shortest, TSearchResult::Shortest::kYes);
  EXPECT_EQ(ChainFault(from, to, result), "") << Described(result);
}
