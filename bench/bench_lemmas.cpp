// Lemmas: the rule menu's lemma group over a large library, and checking a
// proof whose lemma steps reach every file of a library.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "files/proof_file.h"
#include "lemma/lemma_check.h"
#include "lemma/lemma_library.h"
#include "lemma/lemma_step.h"
#include "model/selected_region.h"
#include "model/text_table.h"
#include "rules/rule_numbers.h"
#include "rules/rule_step.h"

namespace {

namespace fs = std::filesystem;

// Every lemma states x22.[f][g] = [g][f].x22 (a cross slides over two
// boxes), with f and g parameters; the menu's library varies the shape.
constexpr char kFirst[] = "x22.[f][g]";
const TRegion kWholeFirst{0, 2, 0, 1};
const TRegion kWholeLast{0, 2, 0, 2};

class TextTableScope {
 public:
  TextTableScope() { CreateTextTable(); }
  ~TextTableScope() { FreeTextTable(); }
};

fs::path BenchFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("vantik-bench-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void WriteProof(const fs::path& path, const TProof& proof) {
  std::ofstream(path, std::ios::binary) << ProofFileText(proof);
}

std::string LemmaName(int k) {
  std::string name = std::to_string(k);
  name.insert(name.begin(), 'L');
  return name + ".eq";
}

// Lemma k of a library of n: 19 steps by B3 there and back, then the last
// by lemma k + 1 (the last lemma by its rule), so that checking lemma 0
// checks every file.
std::unique_ptr<TProof> ChainedLemma(int k, int n, const TLemma& next) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(kFirst);
  proof->Step(0)->comment = "Lemma " + std::to_string(k) + " | parameters: f g";
  for (int i = 0; i < 18; ++i) {
    TRegion region = i % 2 == 0 ? kWholeFirst : kWholeLast;
    AppendRuleStep(*proof, i % 2 == 0 ? kMoveCrossRightRule : kMoveCrossLeftRule, region);
  }
  if (k + 1 < n) {
    TLemma named = next;
    named.name = LemmaName(k + 1);
    AppendLemmaStep(*proof, named, false, TSelectedRegion::Of(*proof->LastStep()->grid, kWholeFirst));
  } else {
    TRegion region = kWholeFirst;
    AppendRuleStep(*proof, kMoveCrossRightRule, region);
  }
  return proof;
}

// A library of n chained lemmas, and a proof of 100 lemma steps spread
// over it, written once per size.
struct TLibrary {
  fs::path folder;
  fs::path proof;
};

// The libraries go when the program ends.
struct TLibraries {
  std::map<int, TLibrary> made;
  ~TLibraries() {
    std::error_code ignored;
    for (const auto& [n, library] : made) fs::remove_all(library.folder, ignored);
  }
};

const TLibrary& ChainedLibrary(int n) {
  static TLibraries libraries;
  std::map<int, TLibrary>& made = libraries.made;
  if (const auto found = made.find(n); found != made.end()) return found->second;
  TLibrary library{BenchFolder("check-" + std::to_string(n)), {}};
  TProof statement;
  statement.Step(0)->grid->Parse(kFirst);
  statement.Step(0)->comment = "parameters: f g";
  TRegion region = kWholeFirst;
  AppendRuleStep(statement, kMoveCrossRightRule, region);
  const TLemma lemma = *LemmaOfProof(statement, "", "");
  for (int k = 0; k < n; ++k) WriteProof(library.folder / LemmaName(k), *ChainedLemma(k, n, lemma));
  TProof proof;
  proof.Step(0)->grid->Parse("----.x22.[a][b].----");
  for (int i = 0; i < 100; ++i) {
    TLemma used = lemma;
    used.name = LemmaName(i * n / 100);
    const bool back = i % 2 == 1;
    const TStep& last = *proof.LastStep();
    AppendLemmaStep(proof, used, back, TSelectedRegion::Of(*last.grid, back ? TRegion{1, 3, 0, 2} : TRegion{1, 3, 0, 1}));
  }
  library.proof = library.folder / "proof.eq";
  WriteProof(library.proof, proof);
  return made.emplace(n, std::move(library)).first->second;
}

void BM_CheckLibrary(benchmark::State& state) {
  const TextTableScope table;
  const int n = static_cast<int>(state.range(0));
  const TLibrary& library = ChainedLibrary(n);
  for (auto _ : state) {
    TLemmaChecker checker({});
    const TCheckedFile checked = checker.CheckFile(library.proof.string());
    if (!checked.check.Holds() || checker.FilesRead() != n + 1) state.SkipWithError("the library does not check once");
    benchmark::DoNotOptimize(checked);
  }
  state.counters["files"] = n;
}
BENCHMARK(BM_CheckLibrary)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// A lemma of shape k: the slide with k plain columns of four wires after it.
std::unique_ptr<TProof> ShapedLemma(int k) {
  std::string first = kFirst, last = "[g][f].x22";
  for (int c = 0; c < k % 50; ++c) {
    first += ".----";
    last += ".----";
  }
  for (int c = 0; c < k / 50; ++c) {
    first.insert(0, "----.");
    last.insert(0, "----.");
  }
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(first);
  proof->Step(0)->comment = "Shape " + std::to_string(k) + " | parameters: f g";
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(*proof, kManualRule, region);
  proof->LastStep()->grid->Parse(last);
  return proof;
}

// The lemma group of the rule menu for one selection, the library read
// once before.
void BM_LemmaMenu(benchmark::State& state) {
  const TextTableScope table;
  const int n = static_cast<int>(state.range(0));
  const fs::path folder = BenchFolder("menu-" + std::to_string(n));
  for (int k = 0; k < n; ++k) WriteProof(folder / ("shape" + std::to_string(k) + ".eq"), *ShapedLemma(k));
  const TLemmaLibrary library = TLemmaLibrary::Read({folder.string()});
  TGrid term;
  term.Parse("----.----.x22.[a][b].----.----");
  const TSelectedRegion selected = TSelectedRegion::Of(term, TRegion{2, 5, 0, 1});
  for (auto _ : state) {
    const std::vector<TLemmaOffer> offers = library.Offers(term, selected);
    if (offers.size() != 1) state.SkipWithError("the selection matches one lemma");
    benchmark::DoNotOptimize(offers);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_LemmaMenu)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
