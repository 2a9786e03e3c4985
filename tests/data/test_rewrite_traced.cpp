#include <gtest/gtest.h>

#include <random>

#include "model/grid.h"
#include "model/selected_region.h"
#include "rules/rewrite.h"
#include "rules/rule_applicability.h"
#include "tests/data/random_terms.h"

// A rewrite handed the selection its caller traced for the offers makes the
// same term and leaves the same region as one that traces the region itself.
TEST(RewriteOfATracedSelection, MakesWhatTracingAgainMakes) {
  std::mt19937 random(20261231);
  std::int32_t rewrites = 0;
  for (std::int32_t i = 0; i < 200; ++i) {
    TGrid term;
    MakeRandomRuleSite(term, random, static_cast<std::int32_t>(random() % static_cast<unsigned>(RuleSiteCount())));
    for (const TRegion& region : AllRegions(term)) {
      TVec offered;
      ApplicableRules(term, offered, region);
      const TSelectedRegion selected = TSelectedRegion::Of(term, region);
      for (std::int32_t k = 0; k < offered.Count(); ++k) {
        const auto rule = static_cast<TRuleNumber>(offered.Get(k));
        if (!RuleIsOffered(term, rule, region)) continue;
        TGrid traced, again;
        const TRegion tracedLeft = RewriteInto(term, rule, selected, traced);
        const TRegion againLeft = RewriteInto(term, rule, region, again);
        ASSERT_EQ(traced, again) << term.ToText() << " rule " << int{rule};
        ASSERT_EQ(tracedLeft, againLeft) << term.ToText() << " rule " << int{rule};
        ++rewrites;
      }
    }
  }
  EXPECT_GT(rewrites, 1000) << "the sites offer rules";
}
