// The notation, the text table and proof files at the sizes of big proofs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "model/grid.h"
#include "model/proof.h"
#include "model/text_table.h"
#include "bench/tokenizer_floor.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

namespace {

// 2,000 cells in 250 columns of 8, every kind of glyph, labels and notes.
std::string BigTerm(int columns) {
  static const char* kColumns[] = {"-x12'a'<>-2[f]213", ":21a:-2n2w2-", "!2-2)2-<>", "K12k--l-L12-"};
  std::string term;
  for (int c = 0; c < columns; ++c) {
    if (c) term += '.';
    term += kColumns[c % 4];
    term += "-:b" + std::to_string(c % 17) + ":";
  }
  return term;
}

void BM_ParseAndWriteBack(benchmark::State& state) {
  CreateTextTable();
  const std::string term = BigTerm(250);
  TGrid grid;
  std::size_t cells = 0;
  for (auto _ : state) {
    grid.Parse(term);
    benchmark::DoNotOptimize(grid.ToText());
  }
  for (std::int32_t c = 0; c < grid.ColumnCount(); ++c) cells += static_cast<std::size_t>(grid.Column(c).Count());
  state.counters["cells"] = static_cast<double>(cells);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * term.size()));
  FreeTextTable();
}
BENCHMARK(BM_ParseAndWriteBack);

// The floor for the one above: a tight single-pass tokenizer into one flat
// vector of cell words with open-addressing interning, written back as the
// identical text, which it checks before it is timed.
void BM_TokenizerFloor(benchmark::State& state) {
  const std::string term = BigTerm(250);
  TTokenizerFloor floor;
  floor.Read(term);
  if (floor.Write() != term) {
    state.SkipWithError("the floor does not write back the text it read");
    return;
  }
  for (auto _ : state) {
    floor.Read(term);
    benchmark::DoNotOptimize(floor.Write());
  }
  state.counters["cells"] = static_cast<double>(floor.CellCount());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * term.size()));
}
BENCHMARK(BM_TokenizerFloor);

// A lower floor still: one pass over the same bytes, looking at each.
void BM_ByteScanFloor(benchmark::State& state) {
  const std::string term = BigTerm(250);
  for (auto _ : state) {
    std::size_t columns = 0;
    for (char c : term) columns += c == '.';
    benchmark::DoNotOptimize(columns);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * term.size()));
}
BENCHMARK(BM_ByteScanFloor);

std::vector<std::string> Labels(std::int64_t n) {
  std::vector<std::string> labels;
  for (std::int64_t i = 0; i < n; ++i) labels.push_back("\nlabel " + std::to_string(i) + "\n");
  return labels;
}

void BM_InternDistinctTexts(benchmark::State& state) {
  const auto labels = Labels(state.range(0));
  for (auto _ : state) {
    TextTable table;
    for (const std::string& label : labels) benchmark::DoNotOptimize(table.Intern(label));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InternDistinctTexts)->Arg(1024)->Arg(8192)->Arg(65535);

// The table as first designed: a linear search of every entry.
void BM_InternLinearScan(benchmark::State& state) {
  const auto labels = Labels(state.range(0));
  for (auto _ : state) {
    std::vector<std::string> table;
    for (const std::string& label : labels) {
      std::size_t index = 0;
      while (index < table.size() && table[index] != label) ++index;
      if (index == table.size()) table.push_back(label);
      benchmark::DoNotOptimize(index);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InternLinearScan)->Arg(1024)->Arg(8192)->Arg(65535)->Iterations(1);

std::string ProofPath() {
  return (std::filesystem::temp_directory_path() / ("vantik-bench-" + std::to_string(::getpid()) + ".eq")).string();
}

// 10,000 steps of 50 cells each.
void FillProof(TProof& proof) {
  const std::string term = BigTerm(6).substr(0, 0) + "-x12'a'<>-2[f]213.:21a:-2n2w2-.!2-2)2-<>.K12k--l-L12-.-:b1:-2[g]";
  proof.Step(0)->grid->Parse(term);
  for (int i = 1; i < 10000; ++i) {
    TRegion region{0, 1, 0, 1};
    AppendRuleStep(proof, kManualRule, region);
  }
}

// The file of FillProof's proof, saved where ProofPath says.
std::string SavedProofPath() {
  const std::string path = ProofPath();
  TProof proof;
  FillProof(proof);
  SaveProofFile(proof, path);
  return path;
}

void BM_SaveProof(benchmark::State& state) {
  CreateTextTable();
  TProof proof;
  FillProof(proof);
  const std::string path = ProofPath();
  for (auto _ : state) benchmark::DoNotOptimize(SaveProofFile(proof, path));
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
  FreeTextTable();
}
BENCHMARK(BM_SaveProof)->Unit(benchmark::kMillisecond);

void BM_LoadProof(benchmark::State& state) {
  CreateTextTable();
  const std::string path = SavedProofPath();
  for (auto _ : state) {
    TProof proof;
    benchmark::DoNotOptimize(LoadProofFile(proof, path));
  }
  std::filesystem::remove(path);
  FreeTextTable();
}
BENCHMARK(BM_LoadProof)->Unit(benchmark::kMillisecond);

// The same load with every step then looked at, as printing or checking
// does: each term is read when its step is first handed out.
void BM_LoadProofEveryStep(benchmark::State& state) {
  CreateTextTable();
  const std::string path = SavedProofPath();
  for (auto _ : state) {
    TProof proof;
    LoadProofFile(proof, path);
    for (std::int32_t i = 0; i < proof.StepCount(); ++i) benchmark::DoNotOptimize(proof.Step(i)->grid.get());
  }
  std::filesystem::remove(path);
  FreeTextTable();
}
BENCHMARK(BM_LoadProofEveryStep)->Unit(benchmark::kMillisecond);

// 10,000 steps that all differ, with 110,000 boxes but 101 labels: more
// label bytes than the text table has room for, so the load counts the
// distinct texts line by line before it leaves the terms unread.
void BM_LoadProofManyLabels(benchmark::State& state) {
  CreateTextTable();
  const std::string path = ProofPath();
  {
    std::string file = "10000\r\n";
    for (int i = 0; i < 10000; ++i) {
      std::string term = "[s" + std::to_string(i % 100) + "]";
      for (int box = 0; box < 10; ++box) term += ".<.[f].x.>";
      file += "1,(0,1),0,1,1\r\nManual\r\n" + term + "\r\n";
    }
    std::ofstream(path, std::ios::binary) << file;
  }
  for (auto _ : state) {
    TProof proof;
    benchmark::DoNotOptimize(LoadProofFile(proof, path));
  }
  std::filesystem::remove(path);
  FreeTextTable();
}
BENCHMARK(BM_LoadProofManyLabels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
