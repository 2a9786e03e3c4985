// Every rule the menu offers keeps a term a term: on seeded random terms,
// for every region and every offered rule, the result's columns meet, its
// outer arities are the term's, and its text reads back as itself. Terms
// whose columns carry more than 9 wires take part: the notation writes
// counts of one digit, and a rule may not build a larger one.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/grid.h"
#include "tests/data/random_terms.h"
#include "tests/data/rewrite_checks.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "tests/data/rule_sweep.h"
#include "rules/rule_numbers.h"

namespace {

// What is wrong with the result of a rule, or "" when nothing is.
std::string Fault(const TGrid& term, const TGrid& result, const std::string& resultText) {
  if (!WiresMeet(result)) return "the columns of the result do not meet";
  if (OuterLeftArity(result) != OuterLeftArity(term) || OuterRightArity(result) != OuterRightArity(term))
    return "the outer arities change";
  TGrid reread;
  reread.Parse(resultText);
  if (reread.ToText() != resultText) return "the text reads back as " + reread.ToText();
  return {};
}

constexpr std::int32_t kLargestCount = 9;

// The most wires on any column edge of the region's selected block.
std::int32_t WidestEdge(const TGrid& term, const TRegion& region) {
  const std::unique_ptr<TSelection> selection = term.SelectionOf(region);
  const std::unique_ptr<TGrid> block = term.ExtractSelection(selection.get());
  std::int32_t widest = 0;
  for (std::int32_t c = 0; c < block->ColumnCount(); ++c)
    widest = std::max({widest, TotalLeftArity(*block, c), TotalRightArity(*block, c)});
  return widest;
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
      return !((rule == kInsertIdentityBeforeRule || rule == kInsertIdentityAfterRule || rule == kEncloseInBangRule) &&
               region % 3 != 0);
    };
    const auto visit = [&](std::int32_t rule, const TRegion& region, const TGrid& result, const TRegion&) {
      ++applications;
      offered.insert(rule);
      if (WidestEdge(term, region) > kLargestCount) offeredOnWideBlocks.insert(rule);
      const std::string resultText = result.ToText();
      if (resultText == termText) return;
      const std::string fault = Fault(term, result, resultText);
      if (!fault.empty())
        failures.Record(rule, {termText, RegionNumbers(region), resultText, fault});
      else if (SmallTerm(result, 10))
        results[rule].push_back(resultText);
    };
    ForEachOfferedRewrite(term, regions_, wanted, visit);
    return results;
  }

  TFailureLog failures;
  std::set<std::int32_t> offered;
  // Rules offered on blocks with more than 9 wires on some column edge.
  std::set<std::int32_t> offeredOnWideBlocks;
  std::int64_t applications = 0;

 private:
  std::int64_t regions_ = 0;
};

// A short derivation from the term, by rules drawn evenly, so that the
// results of one rule meet the rules that undo them; returns the number of
// terms checked.
std::int32_t Derive(TSoundness& soundness, TGrid& term, std::mt19937& random) {
  std::int32_t terms = 0;
  for (std::int32_t step = 0; step < 2 && term.ColumnCount() > 0; ++step, ++terms) {
    const auto results = soundness.Check(term);
    if (results.empty()) break;
    auto drawn = results.begin();
    std::advance(drawn, random() % results.size());
    term.Parse(drawn->second[random() % drawn->second.size()]);
  }
  return terms;
}

void ReportFailures(const TSoundness& soundness) {
  for (const auto& [rule, f] : soundness.failures.ByRule())
    ADD_FAILURE() << "rule " << rule << " \"" << RuleName(rule) << "\" on " << f.term << " (" << f.region
                  << ") gives " << f.result << ": " << f.fault;
}

// Left-hand sides of the rules whose rewrites build counts from numbers of
// wires, with widths as capitals (FillWidths); with widths up to 9 their
// edges often carry more than 9 wires.
constexpr const char* kWideShapes[] = {
    "xAB.-B-A", "xAB.-B<A", "xAB.:BCf::ADg:",             // 8
    "-A-B.xAB", ">A-B.xAB",                               // 9
    "xA1-1.-1xA1", "-1x1A.x1A-1",                         // 12, 13
    "xAB-C.xBA-C", "-CxAB.-CxBA",                         // 18, 19
    "xAB-C", "-A-B-C", ":ABf::CDg:.:BEh::DFi:",           // 20 to 22
    "<A<B.-AxAB-B", "-AxBA-B.>A>B",                       // 38, 39
    "!A._A-A.)A", "!9._9-9.)9",                           // 41
    "-A-B", "-A-B.-A-B",                                  // 44, 50, 52
    "-A-B!.-A-B_-.-A-B)", "-A!.:ABf:_-.-B)",              // 45
};

// Random terms of wide bundles, up to 14 wires on an edge.
constexpr TTermLimits kWideTerms{4, 14, true, 6, 12};

// The rules whose rewrites build counts from some of a block's wires, and
// so may build small counts on wide blocks. Rules 41, 44, 50 and 52 count
// all the wires of a column edge and are offered on narrow blocks only.
constexpr std::int32_t kCountingRules[] = {8, 9, 12, 13, 18, 19, 20, 21, 22, 38, 39, 45};

}  // namespace

TEST(Soundness, RandomTermsAreTermsAndReadBack) {
  for (const TTermLimits& limits : {TTermLimits{}, kWideTerms})
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      std::mt19937 random(seed);
      TGrid term;
      MakeRandomTerm(term, random, limits);
      ASSERT_TRUE(WiresMeet(term)) << seed << ": " << term.ToText();
      TGrid reread;
      reread.Parse(term.ToText());
      ASSERT_EQ(reread.ToText(), term.ToText()) << seed;
    }
}

TEST(Soundness, OfferedRulesKeepTheWiring) {
  TSoundness soundness;
  std::int32_t terms = 0;
  for (std::uint32_t seed = 0; seed < 2 * static_cast<std::uint32_t>(RuleSiteCount()) + 20; ++seed) {
    std::mt19937 random(seed);
    TGrid term;
    if (seed % 2 == 0 && seed / 2 < static_cast<std::uint32_t>(RuleSiteCount())) {
      MakeRandomRuleSite(term, random, static_cast<std::int32_t>(seed / 2), {4, 6});
    } else {
      MakeRandomTerm(term, random, {4, 6});
    }
    terms += Derive(soundness, term, random);
  }
  ReportFailures(soundness);
  // The sample meets every rule that can be offered.
  for (const std::int32_t rule : CatalogueRules()) {
    const bool offerable = rule != 53 && rule != 54;
    EXPECT_EQ(soundness.offered.count(rule), offerable ? 1u : 0u) << "rule " << rule;
  }
  RecordProperty("terms", terms);
  RecordProperty("applications", static_cast<int>(soundness.applications));
}

// Terms with more than 9 wires on their column edges: the left-hand sides
// above with widths up to 9, staircases moving bundles of up to 9 wires,
// and random terms of wide bundles.
TEST(Soundness, OfferedRulesKeepWideTermsReadable) {
  TSoundness soundness;
  std::int32_t terms = 0;
  std::mt19937 random(11);
  auto start = [&](const std::string& text) {
    TGrid term;
    term.Parse(text);
    if (WiresMeet(term)) terms += Derive(soundness, term, random);
  };
  for (const char* shape : kWideShapes)
    for (std::int32_t draw = 0; draw < 6; ++draw) start(FillWidths(shape, random, kLargestCount));
  for (std::int32_t draw = 0; draw < 12; ++draw) start(RandomStaircase(random, 2, 3, kLargestCount));
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    std::mt19937 termRandom(seed);
    TGrid term;
    MakeRandomTerm(term, termRandom, kWideTerms);
    start(term.ToText());
  }
  ReportFailures(soundness);
  for (const std::int32_t rule : kCountingRules)
    EXPECT_EQ(soundness.offeredOnWideBlocks.count(rule), 1u) << "rule " << rule << " never offered on a wide block";
  RecordProperty("terms", terms);
  RecordProperty("applications", static_cast<int>(soundness.applications));
}
