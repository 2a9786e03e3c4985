#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/grid.h"
#include "tests/data/rewrite_checks.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

namespace {

std::string Listed(const TVec& rules) {
  std::string out;
  for (std::int32_t i = 0; i < rules.Count(); ++i) out += (i ? "," : "") + std::to_string(rules.Get(i));
  return out;
}

std::string Offered(const char* term, TRegion region) {
  TGrid grid;
  grid.Parse(term);
  TVec rules;
  ApplicableRules(grid, rules, region);
  return Listed(rules);
}

bool Offers(const char* term, TRegion region, std::int32_t rule) {
  TGrid grid;
  grid.Parse(term);
  return RuleIsOffered(grid, rule, region);
}

std::string Describe(const char* term, TRegion r) { return std::string(term) + " (" + RegionNumbers(r) + ")"; }

// A rule on a block, and whether the menu offers it there.
struct OfferCase {
  const char* term;
  TRegion region;
  std::int32_t rule;
  bool offered;
};

void ExpectOffer(const OfferCase& c) {
  EXPECT_EQ(Offers(c.term, c.region, c.rule), c.offered) << "rule " << c.rule << " on " << Describe(c.term, c.region);
}

}  // namespace

TEST(Applicability, MenusComeInTableOrder) {
  struct Case {
    const char* term;
    TRegion region;
    const char* rules;
  };
  const Case cases[] = {
      {"x22", {0, 1, 0, 1}, "3,4,2,10,11,2,2,40,2,2,1"},
      {"<.>", {0, 2, 0, 1}, "3,4,2,2,2,40,2,49,2,1"},
      {"<.>", {2, 0, 0, 1}, "3,4,2,2,2,40,2,49,2,1"},  // the same block dragged leftwards
      // A marker in column 0: only the tests that do not need plain edges run.
      {"!._-.)", {1, 2, 0, 2}, "3,4,5,2,2,2,2,2,1"},
      {"-.-", {0, 2, 0, 1}, "3,4,2,6,7,2,59,60,61,62,2,40,2,50,52,2,1"},
      {"-", {0, 1, 0, 1}, "3,4,2,2,2,40,44,2,52,2,1"},
      {"[f][g][h]", {0, 1, 0, 3}, "3,4,2,21,22,2,2,40,2,2,1"},
      {"[f][g]", {0, 1, 0, 2}, "3,4,2,20,2,2,40,2,2,1"},
      {"x-.-x", {0, 2, 0, 2}, "3,4,2,12,2,2,40,2,2,1"},
      {"-x.x-", {0, 2, 0, 2}, "3,4,2,13,2,2,40,2,2,1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Offered(c.term, c.region), c.rules) << Describe(c.term, c.region);
}

TEST(Applicability, TheMenuOfACrossReadsAsTheCatalogueNamesIt) {
  TGrid grid;
  grid.Parse("x22");
  TVec rules;
  ApplicableRules(grid, rules, {0, 1, 0, 1});
  std::string menu;
  for (std::int32_t i = 0; i < rules.Count(); ++i) menu += RuleName(static_cast<std::int32_t>(rules.Get(i))) + "|";
  EXPECT_EQ(menu, "A1.  col = id.col|A1.  col = col.id|-|B5.  x = x-.-x|B5.  x = -x.x-|-|-|r0.  T = !-T|-|-|Manual|");
}

// Each rule on a block of its left-hand side, and on a near miss.
TEST(Applicability, EachRuleMatchesItsLeftHandSide) {
  const OfferCase cases[] = {
      {"<", {0, 1, 0, 1}, 3, true},
      {"<", {0, 1, 0, 1}, 4, true},
      {"---.-[f].---", {2, 3, 0, 3}, 5, true},
      {"---.-[f].---", {1, 2, 0, 1}, 5, false},  // the rest of the column is not a wire
      {"-.-", {0, 1, 0, 1}, 5, true},
      {"-", {0, 1, 0, 1}, 5, false},
      {"[f].--", {0, 2, 0, 1}, 6, true},
      {"[f].[g]", {0, 2, 0, 1}, 6, false},
      {"--.[f]", {0, 2, 0, 2}, 7, true},
      {"x22.[f][g]", {0, 2, 0, 1}, 8, true},
      {"x.[f]", {0, 2, 0, 1}, 8, false},  // the lower wire runs into the box
      {"[f][g].x22", {2, 0, 0, 1}, 9, true},
      {"x12", {0, 1, 0, 1}, 10, true},
      {"x21", {0, 1, 0, 1}, 10, false},
      {"x21", {0, 1, 0, 1}, 11, true},
      {"-x.x-.-x", {0, 3, 0, 2}, 14, true},
      {"-2x22.x22-2.-2x22", {0, 3, 0, 2}, 14, true},
      {"-x12.x-2.-2x", {0, 3, 0, 2}, 14, false},  // bundles of 1 and 2: not a braid
      {"-x.x-.-x", {0, 3, 0, 2}, 15, false},
      {"x-.-x.x-", {0, 3, 0, 2}, 15, true},
      {"x.x", {0, 2, 0, 1}, 16, true},
      {"x12.x12", {0, 2, 0, 1}, 16, false},
      {"x12.x21", {0, 2, 0, 1}, 16, true},
      {"--.--", {0, 2, 0, 2}, 17, true},
      {"x-.x-", {0, 2, 0, 2}, 18, true},
      {"-x.-x", {0, 2, 0, 2}, 19, true},
      {"-x.-x", {0, 2, 0, 2}, 18, false},
      {"x22.[f][g].x22", {0, 3, 0, 1}, 23, true},
      {"x22.[f][g].x13", {0, 3, 0, 1}, 23, false},
      {"<.-<", {0, 2, 0, 1}, 24, true},
      {"<.<-", {0, 2, 0, 1}, 25, true},
      {"<.<-", {0, 2, 0, 1}, 24, false},
      {"->.>", {0, 2, 0, 2}, 26, true},
      {">-.>", {0, 2, 0, 2}, 27, true},
      {"<-.->", {0, 2, 0, 2}, 28, true},
      {"-<.>-", {0, 2, 0, 2}, 29, true},
      {"<-.->", {0, 2, 0, 2}, 29, false},
      {">.<", {0, 2, 0, 1}, 30, true},
      {">.<", {0, 2, 0, 1}, 31, true},
      {">2.<", {0, 2, 0, 1}, 30, false},
      {"<.x", {0, 2, 0, 1}, 32, true},
      {"x.>", {0, 2, 0, 1}, 33, true},
      {"<.--", {0, 2, 0, 1}, 34, true},
      {"--.>", {2, 0, 0, 1}, 35, true},
      {">2", {0, 1, 0, 1}, 36, true},
      {">", {0, 1, 0, 1}, 36, false},
      {"<2", {0, 1, 0, 1}, 37, true},
      {"<<.-x-", {0, 2, 0, 2}, 38, true},
      {"<<.x--", {0, 2, 0, 2}, 38, false},
      {"-x-.>>", {0, 2, 0, 3}, 39, true},
      {"-", {0, 1, 0, 1}, 40, true},
      {"!._-.)", {0, 3, 0, 1}, 41, true},
      {"!._-.)", {0, 3, 0, 1}, 42, true},
      {"!._2-.)", {0, 3, 0, 1}, 41, false},  // the marker is of another box
      {"!-._x.)-", {0, 3, 0, 2}, 43, true},
      {"!-._x12.)-", {0, 3, 0, 2}, 43, false},
      {"-", {0, 1, 0, 1}, 44, true},
      {"-!.-_-.-)", {0, 3, 0, 2}, 45, true},
      {"!-.-_-.-)", {0, 3, 0, 2}, 45, false},  // no wires above the box
      {"!-._x._--._x.)-", {0, 5, 0, 2}, 46, true},
      {"!-._!--._)--.)-", {0, 4, 0, 2}, 47, true},
      {"!-._!--._)--.)-", {0, 4, 0, 2}, 48, false},
      {"!-._!--.__x-.__x-._)--.)-", {0, 6, 0, 2}, 47, true},
      {"!-._!--.__x-.__x-._)--.)-", {0, 6, 0, 2}, 48, true},
      {"<.>", {0, 2, 0, 1}, 49, true},
      {"<2.>", {0, 2, 0, 1}, 49, false},
      {"-.-", {0, 2, 0, 1}, 50, true},
      {"--.-2", {0, 2, 0, 2}, 50, true},
      {"!-._>._<.)-", {0, 4, 0, 2}, 51, true},
      {"-", {0, 1, 0, 1}, 52, true},
      {"<.w-", {0, 2, 0, 1}, 55, true},
      {"n-.>", {0, 2, 0, 2}, 56, true},
      {"<.-w", {0, 2, 0, 1}, 57, true},
      {"<.-w", {0, 2, 0, 1}, 55, false},
      {"-n.>", {0, 2, 0, 2}, 58, true},
      {"-.-", {0, 2, 0, 1}, 59, true},
      {"-.-2", {0, 2, 0, 1}, 59, false},
      {"n.w", {0, 2, 0, 1}, 63, true},
      {"n2.w", {0, 2, 0, 1}, 63, false},
  };
  for (const OfferCase& c : cases) ExpectOffer(c);
}

// Blocks on which the rewrite of a rule would break the wiring or drop
// cells, although they have the outline of its left-hand side.
TEST(Applicability, RulesAreNotOfferedWhereTheirRewriteWouldBreakTheTerm) {
  struct Case {
    const char* term;
    TRegion region;
    std::int32_t rule;
    const char* why;
  };
  const Case cases[] = {
      {"-.-", {0, 2, 0, 1}, 5, "deleting every column leaves a term without wires"},
      {"x>.-x", {0, 2, 0, 2}, 12, "the join below the cross would be merged into it"},
      {"-0x-2.-x-.--x", {0, 3, 0, 3}, 12, "the empty wire on top hides the cross from the merge"},
      {"x--2.-x-2.-2x-", {0, 3, 0, 3}, 12, "the merged cross would move the top wire four places, not three"},
      {"--2x.-2x-.-x-2", {0, 3, 0, 3}, 13, "the merged cross would move the bottom wire four places, not three"},
      {"<<.-x-n", {0, 2, 0, 2}, 38, "the nu below the crosses would be lost"},
      {"-x-w.>>", {0, 2, 0, 4}, 39, "the omega below the crosses would be lost"},
      {"!-._[f]112._x-.)--", {0, 4, 0, 2}, 46, "the box is not a cross and would be lost"},
      {"!0.)0", {0, 2, 0, 1}, 42, "a box of size 0 cannot narrow"},
      {"w", {0, 1, 0, 1}, 4, "the empty column behind the term would not survive its text"},
      {"-.w", {2, 1, 0, 1}, 4, "the same, dragged leftwards"},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(Offers(c.term, c.region, c.rule)) << "rule " << c.rule << " on " << Describe(c.term, c.region) << ": "
                                                   << c.why;
  EXPECT_TRUE(Offers("!0.)0", {0, 2, 0, 1}, 41));
  EXPECT_TRUE(Offers("-.-.-", {0, 2, 0, 1}, 5));
  EXPECT_TRUE(Offers("w.-", {0, 1, 0, 1}, 4));  // the empty column stands between two
  EXPECT_TRUE(Offers("n", {0, 1, 0, 1}, 3));
}

// The notation writes counts of one digit: a rule is offered wherever every
// count its rewrite builds has one, however many wires the block carries
// (here most blocks carry more than 9 on some edge), and refused where it
// would build a count of 10 or more.
TEST(Applicability, BuiltCountsStayWritable) {
  const OfferCase cases[] = {
      {"!8.)8", {0, 2, 0, 1}, 41, true},      {"!9.)9", {0, 2, 0, 1}, 41, false},
      {"!9.)9", {0, 2, 0, 1}, 42, true},      {"-5-4.-5-4", {0, 2, 0, 2}, 50, true},
      {"-5-5.-5-5", {0, 2, 0, 2}, 50, false}, {"-5-5.-5-5", {0, 2, 0, 2}, 17, true},
      {"-5-5", {0, 1, 0, 2}, 44, false},      {"-5-5", {0, 1, 0, 2}, 52, false},
      {"-5-5", {0, 1, 0, 2}, 20, true},       {"x55.-5-5", {0, 2, 0, 1}, 8, true},
      {"x54.-4-5", {0, 2, 0, 1}, 8, true},    {"<5<5.-5x55-5", {0, 2, 0, 2}, 38, false},
      // 8, 9: the cross at the far end is as wide as the bundles it finds there.
      {"x49.-9<4", {0, 2, 0, 1}, 8, true},    {"x59.-9<5", {0, 2, 0, 1}, 8, false},
      {">4-.x41", {0, 2, 0, 2}, 9, true},     {">9-.x91", {0, 2, 0, 2}, 9, false},
      // 12, 13: the merged cross moves its bundle past one wire per column.
      {"x91-.-x91", {0, 2, 0, 2}, 12, true},  {"-x19.x19-", {0, 2, 0, 2}, 13, true},
      // 18, 19: the absorbed wire joins a bundle of the crosses.
      {"x18-.x81-", {0, 2, 0, 2}, 18, true},  {"x19-.x91-", {0, 2, 0, 2}, 18, false},
      {"-x81.-x18", {0, 2, 0, 2}, 19, true},  {"-x91.-x19", {0, 2, 0, 2}, 19, false},
      // 20 to 22: the crosses are as wide as the parts above and below the cut.
      {"[f]441-", {0, 1, 0, 2}, 20, true},    {"[f]551-", {0, 1, 0, 2}, 20, false},
      {"-5-5-", {0, 1, 0, 3}, 21, true},      {"-5-5-", {0, 1, 0, 3}, 22, false},
      {"-5-4-", {0, 1, 0, 3}, 22, true},
      // 38, 39: the fork or join is as wide as the column of them.
      {"<4<5.-4x45-5", {0, 2, 0, 2}, 38, true}, {"-4x54-5.>4>5", {0, 2, 0, 3}, 39, true},
      {"-5x55-5.>5>5", {0, 2, 0, 3}, 39, false},
      // 44, 52: the box is as large as the column; 50: fork and join as wide.
      {"-5-4", {0, 1, 0, 2}, 44, true},       {"-5-4", {0, 1, 0, 2}, 52, true},
      {"-8-", {0, 1, 0, 2}, 52, true},        {"-9-", {0, 1, 0, 2}, 52, false},
      // 45: the crosses are as wide as S where it meets the bang and the close.
      {"-4-4!.-4-4_-.-4-4)", {0, 3, 0, 3}, 45, true}, {"-5-5!.-5-5_-.-5-5)", {0, 3, 0, 3}, 45, false},
      {"-2!.:14f::14g:_-.-4-4)", {0, 3, 0, 2}, 45, true}, {"-2!.:19f::19g:_-.-9-9)", {0, 3, 0, 2}, 45, false},
  };
  for (const OfferCase& c : cases) ExpectOffer(c);
  // A staircase of single crosses, one column per wire beside them: ten
  // columns would merge into a cross that moves its wire past ten wires.
  const auto staircase = [](std::int32_t columns, bool down) {
    std::string text;
    for (std::int32_t e = 0; e < columns; ++e) {
      const std::int32_t above = down ? e : columns - 1 - e;
      text += (e ? "." : "") + std::string(static_cast<std::size_t>(above), '-') + "x" +
              std::string(static_cast<std::size_t>(columns - 1 - above), '-');
    }
    return text;
  };
  for (const std::int32_t columns : {9, 10})
    for (const bool down : {true, false}) {
      const std::string text = staircase(columns, down);
      const TRegion all{0, columns, 0, columns};
      EXPECT_EQ(Offers(text.c_str(), all, down ? 12 : 13), columns == 9) << Describe(text.c_str(), all);
    }
}

// Rewrites on blocks with more than 9 wires on an edge that build only
// counts of one digit: offered, and the term they make reads back.
TEST(Applicability, WideBlocksOfferRewritesThatBuildSmallCounts) {
  const RuleStepCase cases[] = {
      {"x55.-5-5", {0, 2, 0, 1}, 8, "-5-5.x55", "0,2,0,2"},
      {"x91-.x19-", {0, 2, 0, 2}, 18, "x92.x29", "0,2,0,1"},
      {"-!-7.:f:_:81g:.-)", {0, 3, 0, 3}, 45, "!--------._x-------._:f::81g:._x.)-", "none"},
      {"-8-", {0, 1, 0, 2}, 52, "!9---------._9>9._9<9.)90---------", "0,4,0,10"},
  };
  for (const RuleStepCase& c : cases) {
    EXPECT_TRUE(Offers(c.term, c.region, c.rule)) << "rule " << c.rule << " on " << Describe(c.term, c.region);
    ExpectRuleStep(c);
  }
}

// A rule that makes a wide block from a small cell is undone by its inverse
// on the block it made.
TEST(Applicability, InversesUndoWhatWidensABlock) {
  struct Case {
    const char* term;
    std::int32_t rule;
    TRegion made;  // the whole block the rule made
    std::int32_t inverse;
    const char* undone;
  };
  const Case cases[] = {
      {"<5", kExpandForkRule, {0, 5, 0, 5}, kCollapseForkRule, "<5.----------.----------.----------.----------"},
      {">5", kExpandJoinRule, {0, 5, 0, 9}, kCollapseJoinRule, "----------.----------.----------.----------.>5"},
      {"x19",
       kSplitCrossBottomRule,
       {0, 9, 0, 9},
       kMergeCrossesBottomRule,
       "x19.----------.----------.----------.----------.----------.----------.----------.----------"},
      {"x91",
       kSplitCrossTopRule,
       {0, 9, 0, 9},
       kMergeCrossesTopRule,
       "x91.----------.----------.----------.----------.----------.----------.----------.----------"},
  };
  for (const Case& c : cases) {
    TProof proof;
    proof.LastStep()->grid->Parse(c.term);
    TRegion region{0, 1, 0, 1};
    ASSERT_TRUE(RuleIsOffered(*proof.LastStep()->grid, c.rule, region)) << c.term;
    AppendRuleStep(proof, static_cast<std::int8_t>(c.rule), region);
    const std::string made = proof.LastStep()->grid->ToText();
    EXPECT_TRUE(RuleIsOffered(*proof.LastStep()->grid, c.inverse, c.made))
        << "rule " << c.inverse << " on " << Describe(made.c_str(), c.made);
    region = c.made;
    AppendRuleStep(proof, static_cast<std::int8_t>(c.inverse), region);
    EXPECT_EQ(proof.LastStep()->grid->ToText(), c.undone) << "rule " << c.inverse << " on " << made;
  }
}

TEST(Applicability, RegionsThatSelectNoCellsOfferOnlyManual) {
  struct Case {
    const char* term;
    TRegion region;
  };
  const Case cases[] = {
      {"<.--", {2, 0, 0, 1}},   // cuts through the fork's right side
      {"-.-", {-1, 0, 0, 1}},   // no region
      {"-.-", {0, 9, 0, 1}},    // columns the term does not have
      {"-.-", {9, 0, 0, 1}},
      {"-.-", {1, 1, 0, 1}},    // no column
      {"-.-", {0, 1, 5, 6}},    // a cell past the column's end
      {"-.-", {0, 1, 0, 2}},
      {"--.--", {0, 2, 1, 1}},  // no cell of the anchor column
      {"", {0, 1, 0, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Offered(c.term, c.region), "1") << Describe(c.term, c.region);
}

TEST(Applicability, TheSeparatorIsNeverARuleToChoose) {
  EXPECT_FALSE(Offers("x22", {0, 1, 0, 1}, kSeparatorRule));
  EXPECT_TRUE(Offers("x22", {0, 1, 0, 1}, kManualRule));
  EXPECT_FALSE(Offers("x22", {0, 1, 0, 1}, 12));
}

// Every menu starts with the column insertions (4 only where the column it
// adds has wires or a column after it), has the separator in its five
// places, ends with "Manual", never lists the surround rules, and leaves the
// term as it was.
TEST(Applicability, EveryMenuHasTheFixedFrame) {
  const char* terms[] = {"<-.-[t].>-", "!-._!--.__x-.__x-._)--.)-", "x22.[f][g].x22", "<<.-x-", "n-.>.w", "-.w",
                         "K12.k-l.L12", "!-._>._<.)-", "-'a'.:b:'c'"};
  for (const char* term : terms) {
    TGrid grid;
    grid.Parse(term);
    const std::string before = grid.ToText();
    const TColumnView lastColumn = grid.Column(grid.ColumnCount() - 1);
    bool lastHasWires = false;
    for (std::int32_t i = 0; i < lastColumn.Count(); ++i) lastHasWires |= RightArity(lastColumn.Get(i)) > 0;
    for (std::int32_t a = 0; a <= grid.ColumnCount(); ++a)
      for (std::int32_t f = 0; f <= grid.ColumnCount(); ++f) {
        if (a == f) continue;
        const std::int32_t anchor = a < f ? a : a - 1;
        for (std::int32_t first = 0; first < grid.Column(anchor).Count(); ++first)
          for (std::int32_t end = first + 1; end <= grid.Column(anchor).Count(); ++end) {
            const TRegion region{a, f, first, end};
            TVec rules;
            ApplicableRules(grid, rules, region);
            const std::string list = Listed(rules);
            if (!grid.SelectionOf(region)) {
              EXPECT_EQ(list, "1") << Describe(term, region);
              continue;
            }
            const bool reachesTheEnd = std::max(a, f) == grid.ColumnCount();
            EXPECT_EQ(list.rfind(reachesTheEnd && !lastHasWires ? "3,2," : "3,4,", 0), 0u) << Describe(term, region);
            EXPECT_TRUE(list.ends_with(",2,1")) << Describe(term, region);
            std::int32_t separators = 0;
            for (std::int32_t i = 0; i < rules.Count(); ++i) {
              const auto rule = static_cast<std::int32_t>(rules.Get(i));
              separators += rule == kSeparatorRule;
              EXPECT_TRUE(rule != 0 && rule != 53 && rule != 54) << Describe(term, region);
            }
            EXPECT_EQ(separators, 5) << Describe(term, region) << ": " << list;
          }
      }
    EXPECT_EQ(grid.ToText(), before);
  }
}
