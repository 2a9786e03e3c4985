#include <gtest/gtest.h>

#include "grid.h"
#include "rule_catalogue.h"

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
  for (std::int32_t rule = kFirstCatalogueRule; rule <= kLastCatalogueRule; ++rule) {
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
    TGrid grid("test");
    grid.Parse("<-.-[t].>-");
    TRegion region{1, 2, 1, 2};
    grid.ApplyRule(rule, region);
    EXPECT_EQ(grid.ToText(), "<-.-[t].>-") << rule;
    EXPECT_EQ(region, (TRegion{1, 2, 1, 2})) << rule;
    EXPECT_EQ(grid.selection, nullptr);
    EXPECT_EQ(grid.subGrid, nullptr);
  }
}

TEST(RuleCatalogue, RefreshSelectionRebuildsTheRewriteContext) {
  TGrid grid("test");
  grid.Parse("-<.-x");
  grid.region = {0, 2, 1, 2};
  grid.RefreshSelection();
  ASSERT_TRUE(grid.selection);
  ASSERT_TRUE(grid.subGrid);
  EXPECT_EQ(grid.subGrid->ToText(), "<.x");
  grid.region = {2, 0, 0, 1};
  grid.Parse("<.--");
  grid.RefreshSelection();
  EXPECT_EQ(grid.selection, nullptr);
  EXPECT_EQ(grid.subGrid, nullptr);
}
