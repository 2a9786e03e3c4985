// A rule step writes its result once: into a new term (Rewritten), into a
// grid that held another term (RewriteInto) or through a site that rewrites
// a grid in place. On seeded random terms, for every region and every rule
// offered there, all three give exactly the same cells and region.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/grid.h"
#include "tests/data/random_terms.h"
#include "tests/data/rewrite_checks.h"
#include "rules/rewrite.h"
#include "rules/rewrite_site.h"
#include "rules/rule_applicability.h"
#include "rules/rule_numbers.h"

namespace {

struct TRewritten {
  std::string text;
  std::vector<std::vector<CellWord>> columns;
  TRegion region;
  bool operator==(const TRewritten&) const = default;
};

void PrintTo(const TRewritten& r, std::ostream* out) { *out << r.text << " region " << RegionNumbers(r.region); }

TRewritten Contents(const TGrid& grid, const TRegion& region) {
  TRewritten r{grid.ToText(), {}, region};
  for (std::int32_t c = 0; c < grid.ColumnCount(); ++c) {
    const auto cells = grid.Column(c).Cells();
    r.columns.emplace_back(cells.begin(), cells.end());
  }
  return r;
}

// The rewrite through a site on a copy of the term.
TRewritten ThroughASite(const TGrid& term, const TRuleSpec& row, TRegion region) {
  TGrid whole(term);
  TRewriteSite site(whole, region);
  row.rewrite(site);
  site.Finish();
  return Contents(whole, site.SelectingRegion());
}

// The copy goes into a grid that holds the last step's result.
void ExpectEveryWayAgrees(const TGrid& term, TGrid& copy, std::set<TRuleNumber>& rulesSeen) {
  const std::string text = term.ToText();
  for (const TRegion& region : AllRegions(term)) {
    TVec rules;
    ApplicableRules(term, rules, region);
    for (std::int32_t i = 0; i < rules.Count(); ++i) {
      const auto rule = static_cast<TRuleNumber>(rules.Get(i));
      const TRuleSpec* row = RuleSpecOf(rule);
      if (!row->rewrite) continue;
      const TRewritten expected = ThroughASite(term, *row, region);
      const TRegion left = RewriteInto(term, rule, region, copy);
      ASSERT_EQ(Contents(copy, left), expected) << text << " rule " << int{rule} << " at " << RegionNumbers(region);
      const TRewrittenTerm fresh = Rewritten(term, rule, region);
      ASSERT_EQ(Contents(fresh.term, fresh.region), expected) << text << " rule " << int{rule} << " as a new term at "
                                                              << RegionNumbers(region);
      rulesSeen.insert(rule);
    }
  }
}

}  // namespace

TEST(Rewrite, EveryWayOfWritingAStepAgrees) {
  std::mt19937 random(20261224);
  std::set<TRuleNumber> rulesSeen;
  TGrid term, copy;
  for (std::int32_t i = 0; i < 150; ++i) {
    MakeRandomTerm(term, random, {.maxColumns = 6});
    ExpectEveryWayAgrees(term, copy, rulesSeen);
  }
  // Rule sites put the rules' own shapes mid-term, with columns behind them.
  for (std::int32_t site = 0; site < RuleSiteCount(); ++site) {
    MakeRandomRuleSite(term, random, site, {.maxColumns = 3});
    ExpectEveryWayAgrees(term, copy, rulesSeen);
  }
  // Every rule with a rewrite took part.
  for (const TRuleNumber rule : CatalogueRules()) {
    if (!RuleSpecOf(rule)->rewrite) continue;
    EXPECT_TRUE(rulesSeen.count(rule)) << int{rule};
  }
}

// A rule without a rewrite copies the term as it is, and a region beyond
// the term's columns rewrites nothing.
TEST(Rewrite, CopiesWhatNoRewriteChanges) {
  TGrid term;
  term.Parse("-x.x-.<.>");
  struct Case {
    TRuleNumber rule;
    TRegion region;
  };
  for (const Case& c : {Case{kManualRule, {0, 1, 0, 1}}, Case{kSeparatorRule, {0, 1, 0, 1}},
                        Case{kEncloseInBangRule, {3, 9, 0, 1}}, Case{kEncloseInBangRule, {}}}) {
    TGrid copy;
    copy.Parse("x");
    const TRegion left = RewriteInto(term, c.rule, c.region, copy);
    EXPECT_EQ(copy.ToText(), "-x.x-.<.>") << int{c.rule};
    EXPECT_EQ(left, c.region) << int{c.rule};
  }
}
