#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/grid.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "rules/rule_numbers.h"

namespace fs = std::filesystem;

namespace {

// A rules fuzzer input: four bytes of region (each byte % 18 - 1), then
// the term.
bool Offers(const std::string& input, std::int32_t rule) {
  if (input.size() < 4) return false;
  const auto edge = [&](std::size_t i) { return static_cast<std::int32_t>(static_cast<unsigned char>(input[i]) % 18) - 1; };
  TGrid grid;
  grid.Parse(input.substr(4));
  return RuleIsOffered(grid, rule, {edge(0), edge(1), edge(2), edge(3)});
}

// The rules fuzzer starts from a left-hand side of every rule the menu can
// offer, so that mutations begin where each rule applies.
TEST(RuleSeeds, EveryOfferedRuleHasASeedItIsOfferedOn) {
  for (const std::int32_t rule : CatalogueRules()) {
    if (rule == kSurroundRule || rule == kUnsurroundRule) continue;  // never offered
    const fs::path path = fs::path(VANTIK_FUZZ_SEEDS) / "fuzz_rules" / ("rule-" + std::string(rule < 10 ? "0" : "") + std::to_string(rule));
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(Offers(input, rule)) << path;
  }
}

}  // namespace
