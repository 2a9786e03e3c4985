// Every rule the menu offers keeps a term a term: on seeded random terms,
// for every region and every offered rule, the result's columns meet, its
// outer arities are the term's, and its text reads back as itself.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "grid.h"
#include "random_terms.h"
#include "rewrite_checks.h"
#include "rule_applicability.h"
#include "rule_catalogue.h"
#include "rule_sweep.h"

namespace {

// What is wrong with the result of a rule, or "" when nothing is.
std::string Fault(const TGrid& term, const TGrid& result, const std::string& resultText) {
  if (!WiresMeet(result)) return "the columns of the result do not meet";
  if (OuterLeftArity(result) != OuterLeftArity(term) || OuterRightArity(result) != OuterRightArity(term))
    return "the outer arities change";
  TGrid reread("read back");
  reread.Parse(resultText);
  if (reread.ToText() != resultText) return "the text reads back as " + reread.ToText();
  return {};
}

class TSoundness {
 public:
  // Checks every offered rule on every region of the term; returns the
  // results that are terms, by rule, from which the next terms are drawn.
  std::map<std::int32_t, std::vector<std::string>> Check(const TGrid& term) {
    const std::string termText = term.ToText();
    std::map<std::int32_t, std::vector<std::string>> results;
    // The rules offered nearly everywhere are checked on every third
    // region, which keeps the test fast.
    auto wanted = [](std::int32_t rule, std::int64_t region) {
      if (rule == kSeparatorRule || rule == kManualRule) return false;
      return !((rule == 3 || rule == 4 || rule == 40) && region % 3 != 0);
    };
    ForEachOfferedRewrite(term, regions_, wanted, [&](std::int32_t rule, const TRegion& region, const TGrid& result) {
      ++applications;
      offered.insert(rule);
      const std::string resultText = result.ToText();
      if (resultText == termText) return;
      const std::string fault = Fault(term, result, resultText);
      if (!fault.empty())
        failures.Record(rule, {termText, RegionNumbers(region), resultText, fault});
      else if (SmallTerm(result, 10))
        results[rule].push_back(resultText);
    });
    return results;
  }

  TFailureLog failures;
  std::set<std::int32_t> offered;
  std::int64_t applications = 0;

 private:
  std::int64_t regions_ = 0;
};

}  // namespace

TEST(Soundness, RandomTermsAreTermsAndReadBack) {
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    std::mt19937 random(seed);
    TGrid term("random");
    MakeRandomTerm(term, random);
    ASSERT_TRUE(WiresMeet(term)) << seed << ": " << term.ToText();
    TGrid reread("read back");
    reread.Parse(term.ToText());
    ASSERT_EQ(reread.ToText(), term.ToText()) << seed;
  }
}

TEST(Soundness, OfferedRulesKeepTheWiring) {
  TSoundness soundness;
  std::int32_t terms = 0;
  for (std::uint32_t seed = 0; seed < 2 * static_cast<std::uint32_t>(RuleSiteCount()) + 20; ++seed) {
    std::mt19937 random(seed);
    TGrid term("random");
    if (seed % 2 == 0 && seed / 2 < static_cast<std::uint32_t>(RuleSiteCount())) {
      MakeRandomRuleSite(term, random, static_cast<std::int32_t>(seed / 2), {4, 6});
    } else {
      MakeRandomTerm(term, random, {4, 6});
    }
    // A short derivation from each term, by rules drawn evenly, so that the
    // results of one rule meet the rules that undo them.
    for (std::int32_t step = 0; step < 2 && term.ColumnCount() > 0; ++step, ++terms) {
      const auto results = soundness.Check(term);
      if (results.empty()) break;
      auto drawn = results.begin();
      std::advance(drawn, random() % results.size());
      term.Parse(drawn->second[random() % drawn->second.size()]);
    }
  }
  for (const auto& [rule, f] : soundness.failures.ByRule())
    ADD_FAILURE() << "rule " << rule << " \"" << RuleName(rule) << "\" on " << f.term << " (" << f.region
                  << ") gives " << f.result << ": " << f.fault;
  // The sample meets every rule that can be offered.
  for (std::int32_t rule = kFirstCatalogueRule; rule <= kLastCatalogueRule; ++rule) {
    const bool offerable = rule != 53 && rule != 54;
    EXPECT_EQ(soundness.offered.count(rule), offerable ? 1u : 0u) << "rule " << rule;
  }
  RecordProperty("terms", terms);
  RecordProperty("applications", static_cast<int>(soundness.applications));
}
