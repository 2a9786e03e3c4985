// Working out what a step changed, as the editor does each time it shows a
// step or a term is typed with Show Changes on: a rule step re-derived from
// the step before, and a hand-made step compared with it. Both belong well
// inside a quarter of a 16 ms frame.
#include <benchmark/benchmark.h>

#include "model/proof.h"
#include "rules/step_changes.h"
#include "bench/wide_term.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

namespace {

// A1.  col = id.col in the middle of a wide term.
void BM_ChangedCellsOfARuleStep(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  TProof proof;
  proof.Step(0)->grid->Parse(WideTerm(columns));
  TRegion region{columns / 2, columns / 2 + 1, 0, 1};
  AppendRuleStep(proof, kInsertIdentityBeforeRule, region);
  for (auto _ : state) benchmark::DoNotOptimize(ChangedCells(proof, 1));
  if (!ChangedCells(proof, 1)) state.SkipWithError("the rule changed nothing");
}
BENCHMARK(BM_ChangedCellsOfARuleStep)->Arg(200)->Arg(600)->Unit(benchmark::kMicrosecond);

// One column typed differently in the middle of a wide term.
void BM_ChangedCellsOfAHandMadeStep(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  TProof proof;
  proof.Step(0)->grid->Parse(WideTerm(columns));
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(proof, kManualRule, region);
  proof.LastStep()->grid->Parse(WideTerm(columns / 2) + ".<>-x---." + WideTerm(columns / 2));
  for (auto _ : state) benchmark::DoNotOptimize(ChangedCells(proof, 1));
  if (!ChangedCells(proof, 1)) state.SkipWithError("nothing differs");
}
BENCHMARK(BM_ChangedCellsOfAHandMadeStep)->Arg(200)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
