// The catalogue's rows gathered into the rule menu, and the check that
// stops a program whose rows are wrong.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "rules/catalogue_check.h"
#include "rules/rule_catalogue.h"
#include "rules/rule_numbers.h"

// The menu is one flat list: six groups with a separator between neighbours and none at either
// end. The whole list is written out, so adding, moving or removing a rule in the menu means
// changing it here too.
TEST(RuleMenu, ListsTheGroupsInOrderWithTheirSeparatorsAndManualLast) {
  const std::vector<TRuleNumber> expected = std::initializer_list<TRuleNumber>{
      kInsertIdentityBeforeRule, kInsertIdentityAfterRule, kDeleteIdentityColumnsRule, kSeparatorRule,
      kMoveIdentityToFrontRule, kMoveIdentityToBackRule, kMoveCrossRightRule, kMoveCrossLeftRule,
      kSplitCrossBottomRule, kSplitCrossTopRule, kMergeCrossesBottomRule, kMergeCrossesTopRule, kBraidLowerFirstRule,
      kBraidUpperFirstRule, kCancelCrossPairRule, kIntroduceCrossPairRule, kAbsorbWireBelowRule, kAbsorbWireAboveRule,
      kRotateTwoBlocksRule, kRotateTopBlockDownRule, kRotateBottomBlockUpRule, kRemoveOuterCrossesRule,
      kSeparatorRule,
      kMoveForkUpRule, kMoveForkDownRule, kMoveJoinUpRule, kMoveJoinDownRule, kUpperForkJoinToJoinForkRule,
      kLowerForkJoinToJoinForkRule, kJoinForkToUpperPairRule, kJoinForkToLowerPairRule, kRemoveForkOmegaAboveRule,
      kRemoveForkOmegaBelowRule, kRemoveNuJoinBelowRule, kRemoveNuJoinAboveRule, kAddForkOmegaAboveRule,
      kAddForkOmegaBelowRule, kAddNuJoinAboveRule, kAddNuJoinBelowRule, kDropCrossAfterForkRule,
      kDropCrossBeforeJoinRule, kAddCrossAfterForkRule, kAddCrossBeforeJoinRule, kExpandJoinRule, kExpandForkRule,
      kCollapseForkRule, kCollapseJoinRule, kSeparatorRule,
      kWidenBangRule, kNarrowBangRule, kEncloseInBangRule, kRemoveBangCrossRule, kIntroduceBangCrossRule,
      kExtendBangOverBlockRule, kRetractBangFromBlockRule, kCrossNestedBangsRule, kUncrossNestedBangsRule,
      kSeparatorRule,
      kRemoveForkJoinRule, kIntroduceForkJoinRule, kRemoveNuOmegaRule, kRemoveBangJoinForkRule,
      kIntroduceBangJoinForkRule, kSeparatorRule,
      kManualRule,
  };
  const std::span<const TRuleNumber> menu = RuleMenu();
  EXPECT_EQ(std::vector<TRuleNumber>(menu.begin(), menu.end()), expected);
  const std::span<const TRuleSpec* const> rows = RuleMenuRows();
  // The loop below indexes both spans with one counter, so a difference in length has to end the
  // test here. Separators have rows of their own, which keeps the two lists in step.
  ASSERT_EQ(rows.size(), menu.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->number, menu[i]) << i;
}

namespace {

// These two fill the offer and rewrite fields of the table's rows, so that a null in either comes
// only from a case that sets it.
bool AnyBlock(const TSelectedBlock&) { return true; }
void NoChange(TRewriteSite&) {}

// A sound catalogue of a few rows, one rule in each group; a case changes
// one thing.
struct TTable {
  // Manual passes without an offer test or a rewrite, unlike the rules in the other groups. The
  // rows for no rule and for the separator have no place in the menu.
  std::vector<TRuleSpec> own{{kNoRule, ""}, {kManualRule, "Manual", kSourceStaysKey, {kManualGroup, 1}},
                             {kSeparatorRule, "-", kSourceNotKey}};
  // The row at index i has number i + 3, which the cases below rely on. Group 5 has two rows so
  // that a case can make a repeated place or a gap. Rule 9 is in no menu group, so its number can
  // change without disturbing the menu.
  std::vector<TRuleSpec> family{
      {3, "a", kSourceStaysKey, {kColumnsGroup, 1}, AnyBlock, kAnyEdges, NoChange},
      {4, "b", kSourceStaysKey, {kBlocksAndCrossesGroup, 1}, AnyBlock, kAnyEdges, NoChange},
      {5, "c", kSourceStaysKey, {kForksAndJoinsGroup, 1}, AnyBlock, kAnyEdges, NoChange},
      {6, "d", kSourceStaysKey, {kBangBoxesGroup, 1}, AnyBlock, kAnyEdges, NoChange},
      {7, "e", kSourceStaysKey, {kLinesAndPoufsGroup, 1}, AnyBlock, kAnyEdges, NoChange},
      {8, "f", kSourceStaysKey, {kLinesAndPoufsGroup, 2}, AnyBlock, kAnyEdges, NoChange},
      {9, "g"},
  };
  std::string Problem() const {
    // The spans are made at each call because a case may shorten or alter the vectors first; a
    // span taken before pop_back would still count the removed row.
    const std::array<std::span<const TRuleSpec>, 2> families{own, family};
    return CatalogueProblem(families);
  }
};

}  // namespace

TEST(CatalogueCheck, PassesTheProgramsRowsAndASoundTable) {
  std::vector<std::span<const TRuleSpec>> rows;
  // Each row is passed as a family of its own, so the order of rows within a family is not tested
  // here, while repeated numbers and the menu's places are still checked across all rows.
  for (const TRuleSpec* row : RuleSpecs()) rows.push_back({row, 1});
  EXPECT_EQ(CatalogueProblem(rows), "");
  EXPECT_EQ(TTable().Problem(), "");
}

TEST(CatalogueCheck, NamesWhatIsWrongWithATable) {
  struct Case {
    const char* change;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*make)(TTable&);
    const char* problem;
  };
  // Some changes break two rules, and the expected text fixes which is reported: number 3 or -1
  // behind rule 8 is also out of order, but the repeated or negative number is named. Others are
  // chosen to break just one. Rule 5 moves to place 3 of group 5, which then runs 1, 2, 3 and
  // leaves only group 3 empty; rule 8 moves beside Manual and leaves group 5 sound with place 1.
  const Case cases[] = {
      {"a number twice", [](TTable& t) { t.family[6].number = 3; }, "rule 3 has two rows"},
      {"a number below 0", [](TTable& t) { t.family[6].number = -1; }, "rule -1 has a number below 0"},
      {"rows out of order", [](TTable& t) { std::swap(t.family[5], t.family[6]); },
       "rule 8 comes after rule 9 in its family"},
      {"no separator", [](TTable& t) { t.own.pop_back(); }, "the separator marker has no row"},
      {"a place twice", [](TTable& t) { t.family[5].menu.place = 1; }, "menu group 5 has two rules at place 1"},
      {"a gap", [](TTable& t) { t.family[5].menu.place = 3; }, "menu group 5 has no rule at place 2"},
      {"a place from 0", [](TTable& t) { t.family[0].menu.place = 0; }, "menu group 1 has no rule at place 1"},
      {"an empty group", [](TTable& t) { t.family[2].menu = {kLinesAndPoufsGroup, 3}; }, "menu group 3 has no rule"},
      {"no Manual", [](TTable& t) { t.own[1].menu = {}; }, "menu group 6 has no rule"},
      {"a rule beside Manual", [](TTable& t) { t.family[5].menu = {kManualGroup, 2}; },
       "rule 8 is in the group of \"Manual\""},
      {"an offered rule without a test", [](TTable& t) { t.family[0].offer = nullptr; },
       "rule 3 is in the menu without an offer test and a rewrite"},
      {"an offered rule without a rewrite", [](TTable& t) { t.family[4].rewrite = nullptr; },
       "rule 7 is in the menu without an offer test and a rewrite"},
  };
  for (const Case& c : cases) {
    // A fresh table for each case, so that no change carries over to the next.
    TTable table;
    c.make(table);
    EXPECT_EQ(table.Problem(), c.problem) << c.change;
  }
}

TEST(CatalogueCheckDeathTest, AWrongTableStopsTheProgramWithItsProblem) {
  TTable table;
  table.family[6].number = 3;
  // Built outside EXPECT_DEATH, where the comma in the template arguments would split the macro's
  // arguments.
  const std::array<std::span<const TRuleSpec>, 2> families{table.own, table.family};
  // The call runs in a child process, which must end with a failure and print text matching this
  // pattern to standard error.
  EXPECT_DEATH(RequireSoundCatalogue(families), "The rule catalogue is wrong: rule 3 has two rows");
}
