// The rule menu and rule application on long terms, against a 16 ms frame:
// the menu is rebuilt every time the popup opens.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/grid.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "model/text_table.h"
#include "rules/rewrite.h"
#include "rules/rule_numbers.h"

namespace {

// Columns of 8 cells carrying 9 wires on either side: wires, crosses,
// atoms, forks beside joins and nu beside omega.
std::string LongTerm(int columns) {
  static const char* kColumns[] = {"-x:a:-<>nw", "x--:b:><wn", "--x:c:<>nw", "xx---nw-"};
  std::string term;
  for (int c = 0; c < columns; ++c) {
    if (c) term += '.';
    term += kColumns[c % 4];
  }
  return term;
}

class TextTableScope {
 public:
  TextTableScope() { CreateTextTable(); }
  ~TextTableScope() { FreeTextTable(); }
};

void BM_RulesForTheWholeTerm(benchmark::State& state) {
  const TextTableScope table;
  TGrid grid;
  grid.Parse(LongTerm(200));
  const TRegion whole{0, grid.ColumnCount(), 0, 8};
  for (auto _ : state) {
    TVec rules;
    ApplicableRules(grid, rules, whole);
    benchmark::DoNotOptimize(rules.Count());
  }
}
BENCHMARK(BM_RulesForTheWholeTerm)->Unit(benchmark::kMicrosecond);

void BM_RulesForOneCell(benchmark::State& state) {
  const TextTableScope table;
  TGrid grid;
  grid.Parse(LongTerm(200));
  const TRegion cell{100, 101, 3, 4};
  for (auto _ : state) {
    TVec rules;
    ApplicableRules(grid, rules, cell);
    benchmark::DoNotOptimize(rules.Count());
  }
}
BENCHMARK(BM_RulesForOneCell)->Unit(benchmark::kMicrosecond);

// Every one-cell region of a 50-column term, every rule offered there
// applied to a copy of the term, as a new step would be made.
void BM_ApplyEveryOfferedRuleToEveryCell(benchmark::State& state) {
  const TextTableScope table;
  TGrid grid;
  grid.Parse(LongTerm(50));
  std::int64_t applied = 0;
  for (auto _ : state) {
    for (std::int32_t c = 0; c < grid.ColumnCount(); ++c)
      for (std::int32_t i = 0; i < grid.Column(c).Count(); ++i) {
        const TRegion cell{c, c + 1, i, i + 1};
        TVec rules;
        ApplicableRules(grid, rules, cell);
        for (std::int32_t k = 0; k < rules.Count(); ++k) {
          const auto rule = static_cast<std::int32_t>(rules.Get(k));
          if (rule == kSeparatorRule) continue;
          const TRewrittenTerm step = Rewritten(grid, static_cast<TRuleNumber>(rule), cell);
          benchmark::DoNotOptimize(step.term.ColumnCount());
          ++applied;
        }
      }
  }
  state.counters["rules applied"] = benchmark::Counter(static_cast<double>(applied) / state.iterations());
}
BENCHMARK(BM_ApplyEveryOfferedRuleToEveryCell)->Unit(benchmark::kMillisecond);

// One rule step as a proof search makes it: copy the term with one offered
// rule ("r0.  T = !-T") applied to a one-cell region, here the first cross at the
// top of a column from the middle on. The argument is the term's column count.
void BM_ApplyOneCellRule(benchmark::State& state) {
  const TextTableScope table;
  TGrid grid;
  grid.Parse(LongTerm(static_cast<int>(state.range(0))));
  std::int32_t middle = grid.ColumnCount() / 2;
  while (middle < grid.ColumnCount() && CellKind(grid.Cell(middle, 0)) != ckCross) ++middle;
  const TRegion cell{middle, middle + 1, 0, 1};
  if (CellKind(grid.Cell(middle, 0)) != ckCross || !RuleIsOffered(grid, kEncloseInBangRule, cell)) {
    state.SkipWithError("the rule is not offered at the cell");
    return;
  }
  for (auto _ : state) {
    const TRewrittenTerm step = Rewritten(grid, kEncloseInBangRule, cell);
    benchmark::DoNotOptimize(step.term.ColumnCount());
  }
}
BENCHMARK(BM_ApplyOneCellRule)->Arg(50);

// The copy alone, which a grid makes memberwise.
void BM_CopyTerm(benchmark::State& state) {
  const TextTableScope table;
  TGrid grid;
  grid.Parse(LongTerm(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    TGrid copy(grid);
    benchmark::DoNotOptimize(copy.ColumnCount());
  }
}
BENCHMARK(BM_CopyTerm)->Arg(50);

// The floor: a std::vector copy of the same cells.
void BM_CopyTermFloor(benchmark::State& state) {
  const TextTableScope table;
  TGrid grid;
  grid.Parse(LongTerm(static_cast<int>(state.range(0))));
  const std::vector<CellWord> cells(grid.AllCells().begin(), grid.AllCells().end());
  for (auto _ : state) {
    std::vector<CellWord> copy(cells);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_CopyTermFloor)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
