/*
 * Pins down the rule table that the rewrites and the menu share: the names, which rules keep the
 * source step shown, and which rows carry an offer test and a rewrite. Numbers outside the
 * catalogue are tried as well, since the lookups have to answer for them without failing. Two
 * further tests use small terms to show that a rule without a rewrite changes nothing and that a
 * rewrite site traces its block on construction.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/data/block_text.h"
#include "model/grid.h"
#include "rules/rewrite_site.h"
#include "rules/rule_catalogue.h"
#include "rules/rewrite.h"
#include "rules/rule_numbers.h"

// Numbers without a rule, negative ones included, get the name \"..\", while kNoRule has an empty
// name.
TEST(RuleCatalogue, NamesAreSpelledExactly) {
  struct Case {
    std::int32_t rule;
    const char* name;
  };
  const Case cases[] = {
      {kNoRule, ""},
      {kManualRule, "Manual"},
      {kSeparatorRule, "-"},
      {kInsertIdentityBeforeRule, "A1.  col = id.col"},
      {kBraidLowerFirstRule, "T10.  -x.x-.-x = x-.-x.x-"},
      {kAddCrossBeforeJoinRule, "B2. --.> = x.>"},
      {kEncloseInBangRule, "r0.  T = !-T"},
      {kSurroundRule, "surround.  Ka = <Kxax>"},
      {kUnsurroundRule, "surround. <Kxax> = Ka"},
      {kRemoveForkOmegaAboveRule, "B1. <.w- = -"},
      {kAddNuJoinBelowRule, "B1. - = -n.>"},
      {kRemoveNuOmegaRule, "pouf. nw = "},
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
    // The label is followed by two blanks, except in one rule and in those from kUnsurroundRule
    // up, which have one. The names are compared exactly, so the difference has to stay.
    const bool oneBlank = rule == kAddCrossBeforeJoinRule || rule >= kUnsurroundRule;
    EXPECT_EQ(name.compare(stop, 3, ".  ") == 0, !oneBlank) << rule << ": " << name;
  }
}

TEST(RuleCatalogue, SourceStepShown) {
  // The loop runs through the whole signed 8-bit range, so a new rule number falls under one side
  // of this condition at once.
  for (std::int32_t rule = -128; rule < 128; ++rule) {
    const bool hidden = rule < 0 || rule == kSeparatorRule || rule == kInsertIdentityBeforeRule ||
                        rule == kInsertIdentityAfterRule || rule == kDeleteIdentityColumnsRule ||
                        rule == kAbsorbWireBelowRule || rule == kAbsorbWireAboveRule ||
                        rule >= kRemoveForkOmegaBelowRule;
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
  // The region starts at the lower cell of the first column, the fork, and follows its two wires
  // into the cross. The wire above stays out of the block.
  const TRewriteSite site(grid, {0, 2, 1, 2});
  ASSERT_TRUE(site.Selection());
  ASSERT_TRUE(site.HasBlock());
  EXPECT_EQ(BlockText(site.Block()), "<.x");
  grid.Parse("<.--");
  // Traced leftwards, this region starts with just one of the two wires that lead to the fork, so
  // no block comes out. Block() can still be called then and has no columns.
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
    // The surround pair has rows for its names and numbers but nothing to offer or apply, so the
    // menu must leave it out.
    if (rule == kSurroundRule || rule == kUnsurroundRule) {
      EXPECT_TRUE(!row->offer && !row->rewrite) << rule;
      EXPECT_EQ(places, 0) << rule;
      continue;
    }
    EXPECT_TRUE(row->offer && row->rewrite) << rule;
    EXPECT_EQ(places, 1) << rule;
  }
  // These numbers have rows too, so a caller can test the row's rewrite without first checking for
  // null.
  for (const TRuleNumber rule : std::initializer_list<TRuleNumber>{kNoRule, kManualRule, kSeparatorRule}) {
    ASSERT_NE(RuleSpecOf(rule), nullptr) << int{rule};
    EXPECT_TRUE(!RuleSpecOf(rule)->offer && !RuleSpecOf(rule)->rewrite) << int{rule};
  }
  // The separator is the entry that repeats, as it divides the menu into groups.
  EXPECT_EQ(std::count(menu.begin(), menu.end(), kSeparatorRule), 5);
  EXPECT_EQ(menu.back(), kManualRule);
}
