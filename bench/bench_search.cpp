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
