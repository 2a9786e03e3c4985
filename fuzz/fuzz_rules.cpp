// Any bytes as a term and a region: the applicability tests and every rule
// they offer must stay inside the grid's memory. With VANTIK_FUZZ_SOUNDNESS
// set, a rule that turns a term whose columns meet into one whose columns do
// not, or that changes its outer arities, stops the run too; the rules listed
// in VANTIK_FUZZ_SKIP (numbers separated by commas) are then left out, so
// that a known fault does not hide the others. With VANTIK_FUZZ_TALLY set,
// the run ends by listing on how many inputs each rule was offered, and
// which rules never were, to see what the corpus reaches (run the target
// on the corpus folder with -runs=0).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "model/grid.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "model/text_table.h"
#include "rules/rewrite.h"
#include "rules/rule_numbers.h"

namespace {

// Small edges and cell indices, -1 now and then, so that regions often fit.
std::int32_t Take(const std::uint8_t*& data, std::size_t& size) {
  if (size == 0) return 0;
  const std::uint8_t byte = *data++;
  --size;
  return static_cast<std::int32_t>(byte % 18) - 1;
}

template <typename Arity>
std::int32_t Total(TColumnView column, Arity arity) {
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < column.Count(); ++i) sum += arity(column.Get(i));
  return sum;
}

bool WiresMeet(const TGrid& grid) {
  for (std::int32_t c = 0; c + 1 < grid.ColumnCount(); ++c)
    if (Total(grid.Column(c), RightArity) != Total(grid.Column(c + 1), LeftArity)) return false;
  return true;
}

bool SameOuterArities(const TGrid& a, const TGrid& b) {
  return Total(a.Column(0), LeftArity) == Total(b.Column(0), LeftArity) &&
         Total(a.Column(a.ColumnCount() - 1), RightArity) == Total(b.Column(b.ColumnCount() - 1), RightArity);
}

std::set<std::int32_t> SkippedRules() {
  std::set<std::int32_t> skipped;
  const char* list = std::getenv("VANTIK_FUZZ_SKIP");
  std::istringstream in(list ? list : "");
  for (std::string rule; std::getline(in, rule, ',');)
    if (!rule.empty()) skipped.insert(std::atoi(rule.c_str()));
  return skipped;
}

class TRuleTally {
 public:
  explicit TRuleTally(bool enabled) : enabled_(enabled) {}
  ~TRuleTally() {
    if (!enabled_) return;
    std::string never;
    for (const std::int32_t rule : CatalogueRules()) {
      if (counts_[rule] > 0)
        std::fprintf(stderr, "rule %d offered on %lld inputs\n", rule, static_cast<long long>(counts_[rule]));
      else
        never += " " + std::to_string(rule);
    }
    std::fprintf(stderr, "never offered:%s\n", never.c_str());
  }
  TRuleTally(const TRuleTally&) = delete;
  TRuleTally& operator=(const TRuleTally&) = delete;

  void Count(const TVec& rules) {
    if (!enabled_) return;
    std::array<bool, kRuleNumbers> offered{};
    for (std::int32_t i = 0; i < rules.Count(); ++i) {
      const auto rule = static_cast<std::int32_t>(rules.Get(i));
      if (rule >= 0 && rule < kRuleNumbers) offered[rule] = true;
    }
    for (std::int32_t rule = 0; rule < kRuleNumbers; ++rule) counts_[rule] += offered[rule];
  }

 private:
  bool enabled_;
  // Every number a rule may have.
  static constexpr std::int32_t kRuleNumbers = 128;
  std::array<std::int64_t, kRuleNumbers> counts_{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool tableReady = (CreateTextTable(), true);
  static const bool checkSoundness = std::getenv("VANTIK_FUZZ_SOUNDNESS") != nullptr;
  static const std::set<std::int32_t> skipped = checkSoundness ? SkippedRules() : std::set<std::int32_t>{};
  static TRuleTally tally(std::getenv("VANTIK_FUZZ_TALLY") != nullptr);
  (void)tableReady;
  const TRegion region{Take(data, size), Take(data, size), Take(data, size), Take(data, size)};
  TGrid term;
  term.Parse(std::string(reinterpret_cast<const char*>(data), size));
  const std::string before = term.ToText();
  // Only a term that reads back as itself can be held to the wiring of its
  // results.
  TGrid reread;
  reread.Parse(before);
  const bool wellFormed = WiresMeet(term) && reread.ToText() == before;

  TVec rules;
  ApplicableRules(term, rules, region);
  tally.Count(rules);
  for (std::int32_t i = 0; i < rules.Count(); ++i) {
    const auto rule = static_cast<std::int32_t>(rules.Get(i));
    if (rule == kSeparatorRule || skipped.count(rule)) continue;
    const auto [result, left] = Rewritten(term, static_cast<TRuleNumber>(rule), region);
    TGrid rereadResult;
    rereadResult.Parse(result.ToText());
    (void)result.SelectionOf(left);
    if (checkSoundness && wellFormed && (!WiresMeet(result) || !SameOuterArities(term, result))) __builtin_trap();
  }
  // Testing a region never changes the term.
  if (term.ToText() != before) __builtin_trap();
  return 0;
}
