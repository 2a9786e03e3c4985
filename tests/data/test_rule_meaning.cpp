// Every equation the menu offers keeps the meaning of a term: read as a
// relation between the values on its left and right wires (term_meaning.h),
// the result of an offered rule relates the same values as the term. This
// sees rewrites that are well wired but connect other wires.
#include <gtest/gtest.h>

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
#include "tests/data/term_meaning.h"
#include "rules/rule_numbers.h"

namespace {

TRelation MeaningOf(TTermMeaning& meaning, const char* text) {
  TGrid grid;
  grid.Parse(text);
  const auto relation = meaning.Of(grid);
  EXPECT_TRUE(relation.has_value()) << text;
  return relation.value_or(TRelation::Identity(0));
}

// The rules whose equation holds between plain relations. Left out: the
// bang box rules 40 to 48, 51 and 52 (a bang box is no plain relation) and
// the "surround." pair 53 and 54, which rest on K brackets and are never
// offered.
bool EquationOfRelations(std::int32_t rule) {
  return (rule >= kInsertIdentityBeforeRule && rule <= kCollapseJoinRule) || rule == kRemoveForkJoinRule ||
         rule == kIntroduceForkJoinRule || (rule >= kRemoveForkOmegaAboveRule && rule <= kRemoveNuOmegaRule);
}

bool HasBangOrBracket(const TGrid& grid) {
  for (std::int32_t c = 0; c < grid.ColumnCount(); ++c)
    for (std::int32_t i = 0; i < grid.Column(c).Count(); ++i) {
      const auto kind = CellKind(grid.Cell(c, i));
      if (kind == ckBang || kind == ckBlank || kind == ckClose || kind == ckBigK || kind == ckBigL ||
          kind == ckSmallK || kind == ckSmallL)
        return true;
    }
  return false;
}

class TMeaningCheck {
 public:
  explicit TMeaningCheck(std::uint32_t seed) : meaning_(seed) {}

  // Checks every offered equation on every region of the term; returns the
  // results that are small enough to go on from.
  std::vector<std::string> Check(const TGrid& term) {
    std::vector<std::string> results;
    const auto before = meaning_.Of(term);
    if (!before) return results;
    const std::string termText = term.ToText();
    // The column insertions are offered everywhere and checked on every
    // third region, which keeps the test fast.
    auto wanted = [](std::int32_t rule, std::int64_t region) {
      return EquationOfRelations(rule) &&
             !((rule == kInsertIdentityBeforeRule || rule == kInsertIdentityAfterRule) && region % 3 != 0);
    };
    const auto visit = [&](std::int32_t rule, const TRegion& region, const TGrid& result, const TRegion&) {
      const auto after = meaning_.Of(result);
      if (!after) return;  // an edge grew too wide to read
      checked.insert(rule);
      ++applications;
      const std::string difference = before->FirstDifference(*after);
      if (!difference.empty())
        failures.Record(rule, {termText, RegionNumbers(region), result.ToText(), difference});
      else if (SmallTerm(result, 8))
        results.push_back(result.ToText());
    };
    ForEachOfferedRewrite(term, regions_, wanted, visit);
    return results;
  }

  TFailureLog failures;
  std::set<std::int32_t> checked;
  std::int64_t applications = 0;

 private:
  std::int64_t regions_ = 0;
  TTermMeaning meaning_;
};

}  // namespace

// The reading itself, on the worked examples of the rewrites: the wire order
// of crosses, forks and joins, and atoms that tell their wires apart.
TEST(RuleMeaning, ReadingAgreesWithWorkedExamples) {
  TTermMeaning meaning(7);
  const std::pair<const char*, const char*> equal[] = {
      {"x12", "x-.-x"},           {"x21", "-x.x-"},       {"x22.[f][g]", "[g][f].x22"},
      {"x22.[f][g].x22", "[g][f]"}, {"<2", "<<.-x-"},      {">2", "-x-.>>"},
      {"<.>", "-"},               {"<-.->", ">.<"},       {"<.w-", "-"},
      {"n-.>", "-"},              {"n.w", ""},            {"<2.x22", "<2"},
      {"-x.x-.-x", "x-.-x.x-"},   {"x.:21f:", "x.x.x.:21f:"},
  };
  for (const auto& [left, right] : equal)
    EXPECT_EQ(MeaningOf(meaning, left).FirstDifference(MeaningOf(meaning, right)), "") << left << " = " << right;
  const std::pair<const char*, const char*> different[] = {
      {"x12", "x21"},         {"-", "x"},           {"[f][g]", "[g][f]"}, {"<2", "<<"},
      {">2", ">>"},           {"<", "n-"},          {">", "w-"},  {":21f:", ":21g:"},  {"x.:21f:", ":21f:"},
  };
  for (const auto& [left, right] : different)
    EXPECT_NE(MeaningOf(meaning, left), MeaningOf(meaning, right)) << left << " and " << right;
}

namespace {

// The left-hand sides of the rules as the applicability tests see them,
// with widths as letters: every capital stands for one width from 1 to 3,
// the same wherever it recurs. Each rule has its shape and a looser one
// whose widths are drawn apart, so that the tests meet near misses.
constexpr const char* kShapes[] = {
    // 5 to 9: identities and a cross moving past blocks.
    "-A.:ABf:", ":ABf:.-B", "-A.-A.:ABf:", "xAB.:BCf::ADg:", "xAB.:CDf::EFg:", "xAB.:BCf::ADg:.:CEh::DFi:",
    ":ACf::BDg:.xCD", ":ACf::BDg:.:CEh::DFi:.xEF",
    // 10 to 19: crosses split, merged, braided and cancelled.
    "xAB", "xA1-1.-1xA1", "xAB-C.-DxEF", "xA1-1-1.-1xA1-1.-1-1xA1", "-1x1A.x1A-1", "-1-1x1A.-1x1A-1.x1A-1-1",
    "-AxBC.xAB-C.-CxAB", "-AxBC.xDE-F.-GxHI", "xAB-C.-BxAC.xBC-A", "xAB-C.-DxEF.xGH-I", "xAB.xBA", "xAB.xCD",
    "-A-B.-C-D", "xAB-C.xBA-C", "xAB-C.xDE-F", "-CxAB.-CxBA", "-CxAB.-DxEF",
    // 20 to 23: blocks rotated through crosses.
    ":ABf::CDg:", ":ABf::CDg::EFh:", ":ABf::CDg:.:BEh::DFi:", "xAB.:BCf::ADg:.xCD", "xAB.:CDf::EFg:.xGH",
    // 24 to 39: forks and joins.
    "<A.-A<A", "<A.<A-A", "<A.-B<C", "-A>A.>A", ">A-A.>A", "-B>C.>A", "<A-A.-A>A", "-A<A.>A-A", "<A-B.-C>D",
    ">A.<A", ">A.<B", "<A.xAA", "<A.xBC", "xAA.>A", "xBC.>A", "<A.-B-C", "-B-C.>A", ">A", "<A", "<1<1.-1x11-1",
    "<A<B.-CxDE-F", "-1x11-1.>1>1", "-CxDE-F.>A>B",
    // 49, 50, 55 to 63: forks and joins against wires, nu and omega.
    "<A.>A", "<A.>B", "-A.-A", "<A.wA-A", "<A.-AwA", "<A.wB-C", "<A.-BwC", "nA-A.>A", "-AnA.>A", "nA-B.>C",
    "-AnB.>C", "nA.wA", "nA.wB",
};

// The terms the derivations start from: each shape bare and in a random
// surrounding, each rule site (without bang boxes) in a readable
// surrounding, random terms, and staircases of crosses with bundles beside
// them, bare and surrounded.
std::vector<std::string> StartTerms(TTermMeaning& meaning) {
  const TTermLimits limits{4, 4, false};
  std::vector<std::string> terms;
  auto take = [&](const TGrid& term, std::int32_t maxCells = 8) {
    if (!SmallTerm(term, maxCells) || HasBangOrBracket(term) || !WiresMeet(term) || !meaning.Of(term)) return false;
    terms.push_back(term.ToText());
    return true;
  };
  std::mt19937 random(5);
  for (const char* shape : kShapes)
    for (std::int32_t draw = 0; draw < 4; ++draw) {
      const std::string block = FillWidths(shape, random, 3);
      TGrid term;
      term.Parse(block);
      if (!take(term)) continue;
      MakeRandomTermAround(term, random, block, limits);
      take(term);
    }
  for (std::int32_t site = 0; site < RuleSiteCount(); ++site)
    for (std::uint32_t seed = 0, taken = 0; seed < 16 && taken < 1; ++seed) {
      std::mt19937 siteRandom(static_cast<std::uint32_t>(site) * 16 + seed);
      TGrid term;
      MakeRandomRuleSite(term, siteRandom, site, limits);
      if (take(term)) ++taken;
    }
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    std::mt19937 termRandom(seed);
    TGrid term;
    MakeRandomTerm(term, termRandom, limits);
    take(term);
  }
  // A staircase of three columns has nine cells.
  std::mt19937 stairs(3);
  for (std::int32_t draw = 0; draw < 24; ++draw) {
    const std::string block = RandomStaircase(stairs, 2, 3, 2);
    TGrid term;
    term.Parse(block);
    if (!take(term, 9)) continue;
    MakeRandomTermAround(term, stairs, block, limits);
    take(term, 12);
  }
  return terms;
}

}  // namespace

TEST(RuleMeaning, OfferedEquationsKeepTheMeaning) {
  TTermMeaning reading(1);
  TMeaningCheck check(1);
  std::mt19937 random(1);
  for (const std::string& start : StartTerms(reading)) {
    TGrid term;
    term.Parse(start);
    // A short derivation, so that the results of one rule meet the rules
    // that undo them.
    for (std::int32_t step = 0; step < 2; ++step) {
      const auto results = check.Check(term);
      if (results.empty()) break;
      term.Parse(results[random() % results.size()]);
    }
  }
  for (const auto& [rule, f] : check.failures.ByRule())
    ADD_FAILURE() << "rule " << rule << " \"" << RuleName(rule) << "\" on " << f.term << " (" << f.region
                  << ") gives " << f.result << ": " << f.fault;
  for (const std::int32_t rule : CatalogueRules()) {
    if (EquationOfRelations(rule)) {
      EXPECT_EQ(check.checked.count(rule), 1u) << "rule " << rule << " never checked";
    }
  }
  RecordProperty("applications", static_cast<int>(check.applications));
}
