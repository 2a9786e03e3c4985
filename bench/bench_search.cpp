// Proof search: successor and predecessor terms per second on one core, and
// whole searches between terms a forward chain of rule steps apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "tests/data/random_terms.h"
#include "tests/data/search_pairs.h"
#include "search/predecessors.h"
#include "search/proof_search.h"
#include "search/successors.h"
#include "rules/rewrite_helpers.h"
#include "model/text_table.h"

namespace {

const TTermLimits kTenColumns{10, 6, true, 2, 3};

// A random term of exactly ten columns.
TGrid TenColumnTerm(std::uint32_t seed) {
  std::mt19937 random(seed);
  TGrid term;
  do MakeRandomTerm(term, random, kTenColumns);
  while (term.ColumnCount() < 10);
  return term;
}

// Every neighbour of a ten-column term that `forEach` hands out, each
// written, hashed and deduped.
template <typename ForEach>
void MeasureNeighbours(benchmark::State& state, ForEach forEach) {
  const TGrid term = TenColumnTerm(11);
  TGrid scratch;
  const std::atomic<bool> never{false};
  std::int64_t made = 0;
  std::unordered_set<std::string> seen;
  const TextReadScope reading(TheTextTable());
  for (auto _ : state) {
    seen.clear();
    forEach(term, scratch, never, [&](const TRuleStep&, const TGrid& result) {
      seen.insert(result.ToText());
      ++made;
    });
    benchmark::DoNotOptimize(seen.size());
  }
  state.SetItemsProcessed(made);
  state.counters["distinct"] = static_cast<double>(seen.size());
  state.SetLabel(term.ToText());
}

// Generate, write, hash and dedupe every successor.
void BM_SuccessorTerms(benchmark::State& state) {
  MeasureNeighbours(state, [](auto&&... arguments) { ForEachSuccessor(arguments...); });
}
BENCHMARK(BM_SuccessorTerms)->Unit(benchmark::kMillisecond);

// The same for the goal's end: every predecessor, each checked forward.
void BM_PredecessorTerms(benchmark::State& state) {
  MeasureNeighbours(state, [](auto&&... arguments) { ForEachPredecessor(arguments...); });
}
BENCHMARK(BM_PredecessorTerms)->Unit(benchmark::kMillisecond);

// A term of `columns` columns: one random ten-column term that ends on as
// many wires as it starts with, repeated.
TGrid TermOfColumns(std::int32_t columns) {
  std::uint32_t seed = 1;
  TGrid part = TenColumnTerm(seed);
  while (TotalLeftArity(part, 0) != TotalRightArity(part, part.ColumnCount() - 1)) part = TenColumnTerm(++seed);
  TGrid term;
  for (std::int32_t c = 0; c < columns; ++c) term.AppendColumn(part.Column(c % part.ColumnCount()).Cells());
  return term;
}

// The successors of a W-column term (W = state.range(0)) on the regions
// among its middle columns: each step's offer test and rewrite, the term
// written out, hashed and offered to a set of the terms met, as the search
// does. An iteration is one round of them; us_per_successor is what one
// successor costs, which a search that looks near the change pays at any
// width.
void BM_SearchSuccessor(benchmark::State& state) {
  const auto columns = static_cast<std::int32_t>(state.range(0));
  const TGrid term = TermOfColumns(columns);
  // The same columns of the repeated part at every width.
  const std::int32_t first = columns / 20 * 10 + 3, end = first + 4;
  std::vector<TRegion> middle;
  for (const TRegion& region : DistinctCellRegions(term))
    if (std::min(region.anchorEdge, region.farEdge) >= first && std::max(region.anchorEdge, region.farEdge) <= end)
      middle.push_back(region);
  TGrid scratch;
  std::unordered_set<std::string> met;
  std::int64_t made = 0;
  const TextReadScope reading(TheTextTable());
  for (auto _ : state) {
    met.clear();
    for (const TRegion& region : middle)
      ForEachSuccessorAt(term, region, scratch, [&](const TRuleStep&, const TGrid& result) {
        benchmark::DoNotOptimize(met.insert(result.ToText()).second);
        ++made;
      });
  }
  state.counters["us_per_successor"] =
      benchmark::Counter(static_cast<double>(made) / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["distinct"] = static_cast<double>(met.size());
}
BENCHMARK(BM_SearchSuccessor)->Arg(10)->Arg(80)->Unit(benchmark::kMicrosecond);

// Pairs of terms of up to ten columns, four forward steps apart.
std::vector<TSearchPair> FourStepPairs(std::int32_t count) {
  std::vector<TSearchPair> pairs;
  for (std::uint32_t seed = 1; static_cast<std::int32_t>(pairs.size()) < count; ++seed)
    pairs.push_back(ForwardChainPair(seed, 4, kTenColumns));
  return pairs;
}

// Every pair searched on state.range(0) threads; the seconds per search as
// counters: min, median, max, and how many were found within 10 s.
void BM_FindFourSteps(benchmark::State& state) {
  const std::vector<TSearchPair> pairs = FourStepPairs(static_cast<std::int32_t>(state.range(1)));
  std::vector<double> seconds;
  std::int32_t found = 0, outOfSteps = 0, outOfTime = 0;
  for (auto _ : state) {
    seconds.clear();
    found = outOfSteps = outOfTime = 0;
    for (const TSearchPair& pair : pairs) {
      TGrid from, to;
      from.Parse(pair.from);
      to.Parse(pair.to);
      TSearchLimits limits;
      limits.maxSteps = 4;
      limits.seconds = 10;
      limits.threads = static_cast<std::int32_t>(state.range(0));
      TSearchObserver quiet;
      const auto started = std::chrono::steady_clock::now();
      const TSearchResult result = FindSteps(from, to, limits, quiet);
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
      found += result.outcome == TSearchResult::Outcome::kFound;
      outOfSteps += result.outcome == TSearchResult::Outcome::kStepLimit;
      outOfTime += result.outcome == TSearchResult::Outcome::kTimeLimit;
      if (std::getenv("VANTIK_BENCH_SHOW_MISSES") && result.outcome != TSearchResult::Outcome::kFound)
        std::fprintf(stderr, "not found: %s -> %s\n", pair.from.c_str(), pair.to.c_str());
    }
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["min_s"] = seconds.front();
  state.counters["median_s"] = seconds[seconds.size() / 2];
  state.counters["max_s"] = seconds.back();
  double total = 0;
  for (const double s : seconds) total += s;
  state.counters["total_s"] = total;
  state.counters["found"] = found;
  state.counters["out_of_steps"] = outOfSteps;
  state.counters["out_of_time"] = outOfTime;
  state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_FindFourSteps)->Args({1, 10})->Args({4, 10})->Args({1, 100})->Args({4, 100})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
