#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "model/grid.h"
#include "search/proof_search.h"
#include "search/term_distance.h"
#include "tests/data/found_chain.h"
#include "tests/data/search_pairs.h"

namespace {

using TOutcome = TSearchResult::Outcome;

TGrid Term(const std::string& text) {
  TGrid term;
  term.Parse(text);
  return term;
}

TSearchResult BestFirst(const std::string& from, const std::string& to, std::int32_t maxSteps) {
  TSearchLimits limits;
  limits.maxSteps = maxSteps;
  limits.seconds = 60;
  limits.bestFirst = true;
  TSearchObserver quiet;
  return FindSteps(Term(from), Term(to), limits, quiet);
}

}  // namespace

TEST(TermDistance, CountsWhatDiffersColumnByColumn) {
  struct TCase {
    const char* a;
    const char* b;
    std::int64_t distance;
  };
  const TCase cases[] = {
      {"x.-.x", "x.-.x", 0},
      {"x.-", "x.--", 2},        // one wire cell put in
      {"x.-", "x.x", 2},         // a wire for a cross
      {"x.-", "x", 3},           // a column of one cell taken out
      {"-.[a]", "-.[b]", 1},     // an atom of another label
      {"-.[a]", "-.[a].-.-", 6},  // two columns put in
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TermDistance(Term(c.a), Term(c.b)), c.distance) << c.a << " " << c.b;
    EXPECT_EQ(TermDistance(Term(c.b), Term(c.a)), c.distance) << c.b << " " << c.a;
  }
}

TEST(BestFirstSearch, FindsForwardChainsThatCheck) {
  const TTermLimits terms{4, 4, true, 2, 2};
  for (std::uint32_t seed = 40; seed < 52; ++seed) {
    const std::int32_t length = 1 + static_cast<std::int32_t>(seed % 4);
    const TSearchPair pair = ForwardChainPair(seed, length, terms);
    SCOPED_TRACE(pair.from + " -> " + pair.to);
    const TSearchResult result = BestFirst(pair.from, pair.to, 8);
    ASSERT_EQ(result.outcome, TOutcome::kFound);
    EXPECT_EQ(ChainFault(pair.from, pair.to, result), "") << Described(result);
    EXPECT_TRUE(result.closest.empty());
  }
}

// Three steps are needed and two are allowed: the chain it hands back
// stops at a checked term nearer the goal than the start.
TEST(BestFirstSearch, StoppedShortItHandsBackTheChainToTheNearestTerm) {
  const std::string from = "-.-", to = "-.-.-.-.-.-";
  const TSearchResult result = BestFirst(from, to, 2);
  ASSERT_EQ(result.outcome, TOutcome::kStepLimit);
  EXPECT_TRUE(result.steps.empty());
  ASSERT_FALSE(result.closest.empty());
  EXPECT_LE(result.closest.size(), 2u);
  TSearchResult partial;
  partial.steps = result.closest;
  const std::string reached = result.closest.back().term;
  EXPECT_EQ(ChainFault(from, reached, partial), "") << Described(partial);
  EXPECT_LT(TermDistance(Term(reached), Term(to)), TermDistance(Term(from), Term(to)));
}

class TCancelAtOnce : public TSearchObserver {
 public:
  bool Cancelled() const override { return true; }
};

// No chain joins two wires and a cross: best first, too, stops at each
// limit it is given, and well within it.
TEST(BestFirstSearch, StopsAtEachOfItsLimits) {
  struct TCase {
    double seconds;
    std::uint64_t memoryBytes;
    bool cancel;
    TOutcome stoppedBy;
  };
  const TCase cases[] = {
      {0.5, std::uint64_t{1} << 30, false, TOutcome::kTimeLimit},
      {60, std::uint64_t{1} << 20, false, TOutcome::kMemoryLimit},
      {60, std::uint64_t{1} << 30, true, TOutcome::kCancelled},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stoppedBy));
    TSearchLimits limits;
    limits.maxSteps = 40;
    limits.seconds = c.seconds;
    limits.memoryBytes = c.memoryBytes;
    limits.threads = 2;
    limits.bestFirst = true;
    TSearchObserver quiet;
    TCancelAtOnce cancelling;
    const auto started = std::chrono::steady_clock::now();
    const TSearchResult result =
        FindSteps(Term("--"), Term("x"), limits, c.cancel ? static_cast<TSearchObserver&>(cancelling) : quiet);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(result.outcome, c.stoppedBy);
    EXPECT_LT(took.count(), 10.0);
  }
}
