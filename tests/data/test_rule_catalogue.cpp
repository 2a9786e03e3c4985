#include <gtest/gtest.h>

#include <algorithm>

#include "tests/data/block_text.h"
#include "model/grid.h"
#include "rules/rewrite_site.h"
#include "rules/rule_catalogue.h"
#include "rules/rewrite.h"
#include "rules/rule_numbers.h"

TEST(RuleCatalogue, NamesAreSpelledExactly) {
  struct Case {
    std::int32_t rule;
    const char* name;
  };
  const Case cases[] = {
      {0, ""},
      {1, "Manual"},
      {2, "-"},
      {3, "A1.  col = id.col"},
      {14, "T10.  -x.x-.-x = x-.-x.x-"},
      {35, "B2. --.> = x.>"},
      {40, "r0.  T = !-T"},
      {53, "surround.  Ka = <Kxax>"},
      {54, "surround. <Kxax> = Ka"},
      {55, "B1. <.w- = -"},
      {62, "B1. - = -n.>"},
      {63, "pouf. nw = "},
      {64, ".."},
      {-1, ".."},
      {127, ".."},
      {-128, ".."},
  };
  for (const Case& c : cases) EXPECT_EQ(RuleName(c.rule), c.name) << c.rule;
}

TEST(RuleCatalogue, EveryRealRuleNameHasALabelAndAnEquation) {
  for (const std::int32_t rule : CatalogueRules()) {
    const std::string name = RuleName(rule);
    const auto stop = name.find(". ");
    ASSERT_NE(stop, std::string::npos) << rule;
    EXPECT_NE(name.find(" = "), std::string::npos) << rule;
    const bool oneBlank = rule == 35 || rule >= 54;
    EXPECT_EQ(name.compare(stop, 3, ".  ") == 0, !oneBlank) << rule << ": " << name;
  }
}

TEST(RuleCatalogue, SourceStepShown) {
  for (std::int32_t rule = -128; rule < 128; ++rule) {
    const bool hidden = rule < 0 || rule == 2 || rule == 3 || rule == 4 || rule == 5 || rule == 18 ||
                        rule == 19 || rule >= 57;
    EXPECT_EQ(RuleKeepsSourceShown(rule), !hidden) << rule;
  }
}

TEST(RuleCatalogue, RulesWithoutARewriteLeaveTermAndRegion) {
  for (std::int32_t rule : {0, 1, 2, 53, 54, 64, -3}) {
    TGrid grid;
    grid.Parse("<-.-[t].>-");
    const TRewrittenTerm result = Rewritten(grid, static_cast<TRuleNumber>(rule), {1, 2, 1, 2});
    EXPECT_EQ(result.term.ToText(), "<-.-[t].>-") << rule;
    EXPECT_EQ(result.region, (TRegion{1, 2, 1, 2})) << rule;
  }
}

TEST(RuleCatalogue, ARewriteSiteTracesItsRegion) {
  TGrid grid;
  grid.Parse("-<.-x");
  const TRewriteSite site(grid, {0, 2, 1, 2});
  ASSERT_TRUE(site.Selection());
  ASSERT_TRUE(site.HasBlock());
  EXPECT_EQ(BlockText(site.Block()), "<.x");
  grid.Parse("<.--");
  const TRewriteSite untraced(grid, {2, 0, 0, 1});
  EXPECT_EQ(untraced.Selection(), nullptr);
  EXPECT_FALSE(untraced.HasBlock());
  EXPECT_EQ(untraced.Block().ColumnCount(), 0);
}

// Every rule of the catalogue but the two surround rules has a row with an
// offer test and a rewrite, and the menu lists each of them once.
TEST(RuleCatalogue, EveryRuleHasOneRowAndOnePlaceInTheMenu) {
  const std::span<const TRuleNumber> menu = RuleMenu();
  for (const std::int32_t rule : CatalogueRules()) {
    const TRuleSpec* row = RuleSpecOf(static_cast<TRuleNumber>(rule));
    ASSERT_NE(row, nullptr) << rule;
    EXPECT_EQ(row->number, rule);
    const auto places = std::count(menu.begin(), menu.end(), static_cast<TRuleNumber>(rule));
    if (rule == kSurroundRule || rule == kUnsurroundRule) {
      EXPECT_TRUE(!row->offer && !row->rewrite) << rule;
      EXPECT_EQ(places, 0) << rule;
      continue;
    }
    EXPECT_TRUE(row->offer && row->rewrite) << rule;
    EXPECT_EQ(places, 1) << rule;
  }
  for (const TRuleNumber rule : std::initializer_list<TRuleNumber>{kNoRule, kManualRule, kSeparatorRule}) {
    ASSERT_NE(RuleSpecOf(rule), nullptr) << int{rule};
    EXPECT_TRUE(!RuleSpecOf(rule)->offer && !RuleSpecOf(rule)->rewrite) << int{rule};
  }
  EXPECT_EQ(std::count(menu.begin(), menu.end(), kSeparatorRule), 5);
  EXPECT_EQ(menu.back(), kManualRule);
}
