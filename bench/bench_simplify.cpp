// The simplifier on a wide term: one iteration simplifies x, [f], --, <-,
// >- over and over, W columns of them, until no step shrinks it (a step
// for every five columns).
#include <benchmark/benchmark.h>

#include "model/grid.h"
#include "search/simplifier.h"
#include "tests/wide_terms.h"

namespace {

void BM_Simplify(benchmark::State& state) {
  TGrid term;
  term.Parse(CycledColumns(static_cast<int>(state.range(0))));
  std::size_t steps = 0;
  for (auto _ : state) {
    const TSimplifyResult result = Simplify(term, {});
    steps = result.steps.size();
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_Simplify)->Arg(80)->Arg(160)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
