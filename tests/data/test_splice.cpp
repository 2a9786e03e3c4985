#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/block_text.h"
#include "model/grid.h"
#include "tests/data/rewrite_checks.h"
#include "rules/rewrite_site.h"
#include "rules/rewrite.h"
#include "rules/rule_numbers.h"

namespace {

// The term with the region's selection replaced by the given columns, each
// written in the notation ("" for an empty column), and the region left.
struct Spliced {
  std::string term;
  std::string region;
};

Spliced Splice(const char* term, TRegion region, const std::vector<const char*>& columns) {
  TGrid grid;
  grid.Parse(term);
  TRewriteSite site(grid, region);
  TReplacement replacement("replacement");
  for (const char* text : columns) {
    TGrid one;
    one.Parse(text);
    TCellColumn& column = AddColumn(replacement);
    for (const CellWord cell : one.Column(0).Cells()) column.Push(cell);
  }
  site.Splice(replacement);
  const TRegion left = site.Region().anchorEdge == -1 ? TRegion{} : site.Region();
  return {grid.ToText(), RegionNumbers(left)};
}

struct Applied {
  std::string term;
  std::string region;
};

Applied Apply(const char* term, TRegion region, std::int32_t rule) {
  TGrid grid;
  grid.Parse(term);
  const TRewrittenTerm result = Rewritten(grid, static_cast<TRuleNumber>(rule), region);
  grid = result.term;
  region = result.region;
  if (region.anchorEdge == -1) region = TRegion{};
  return {grid.ToText(), RegionNumbers(region)};
}

// Applies the rule to the term alone and checks the term and the region it
// leaves, written as its numbers.
void ExpectApplied(const RuleStepCase& c) {
  const Applied a = Apply(c.term, c.region, c.rule);
  EXPECT_EQ(a.term, c.result) << c.term << " rule " << c.rule;
  EXPECT_EQ(a.region, c.regionLeft) << c.term << " rule " << c.rule;
}

const char* const kNone = "-1,0,0,0";

}  // namespace

TEST(Splice, PutsEachReplacementColumnInPlaceOfItsSpan) {
  struct Case {
    const char* term;
    TRegion region;
    std::vector<const char*> replacement;
    const char* result;
    const char* regionLeft;
  };
  const Case cases[] = {
      // A rightwards region keeps its anchor and first cell and covers
      // what replacement column 0 put there.
      {"-.-", {0, 2, 0, 1}, {"<", ">"}, "<.>", "0,2,0,1"},
      {"-.-", {0, 2, 0, 1}, {"<-", ">"}, "<-.>", "0,2,0,2"},
      // A column that grows leaves the next one's other cells where they were.
      {"-.--", {0, 2, 0, 1}, {"<-", ">"}, "<-.>-", "0,2,0,2"},
      {"x.--.x", {1, 2, 0, 2}, {"x"}, "x.x.x", "1,2,0,1"},
      // Only the selected cells change, whatever stands around them.
      {"-<.-x", {0, 2, 1, 2}, {"-2", "x-"}, "--2.-x-", "0,2,1,2"},
      // An empty replacement column removes the cells without substitute;
      // a column left empty goes, and the region loses it.
      {"n-.w-", {0, 2, 0, 1}, {"", ""}, "-.-", kNone},
      {"n.w", {0, 2, 0, 1}, {"", ""}, "", kNone},
      {"-.-.-", {0, 3, 0, 1}, {"-", "", "-"}, "-.-", "0,2,0,1"},
      // A leftwards region always ends as none.
      {"-.-", {2, 0, 0, 1}, {"<", ">"}, "<.>", kNone},
      // Columns beyond the selection's are ignored.
      {"-.-", {0, 1, 0, 1}, {"<", ">"}, "<.-", "0,1,0,1"},
      // Long columns and many of them, past what a replacement holds in place.
      {"-", {0, 1, 0, 1}, {"--------------------"}, "--------------------", "0,1,0,20"},
      {"-.-.-.-.-.-.-.-", {0, 8, 0, 1}, {"x", "x", "x", "x", "x", "x", "x", "x"}, "x.x.x.x.x.x.x.x", "0,8,0,1"},
      {"-.-.-.-.-.-.-.-", {0, 8, 0, 1}, {"-", "-", "-", "-", "-", "-", "-", "--------------------"},
       "-.-.-.-.-.-.-.--------------------", "0,8,0,1"},
  };
  for (const Case& c : cases) {
    const Spliced s = Splice(c.term, c.region, c.replacement);
    EXPECT_EQ(s.term, c.result) << c.term;
    EXPECT_EQ(s.region, c.regionLeft) << c.term;
  }
}

// Columns of more cells than a splice puts together on the stack.
TEST(Splice, ColumnsOfManyCells) {
  const std::string wires(600, '-');
  const Spliced s = Splice((wires + "." + wires).c_str(), {0, 2, 0, 1}, {"<", ">"});
  EXPECT_EQ(s.term, "<" + wires.substr(1) + ".>" + wires.substr(1));
  EXPECT_EQ(s.region, "0,2,0,1");
}

// A replacement that falls short of the selection, or a span beyond the
// end of its column, must not reach outside either grid.
TEST(Splice, StaysInsideShortReplacementsAndColumns) {
  struct Case {
    const char* term;
    TRegion region;
    std::vector<const char*> replacement;
    const char* result;
  };
  const Case cases[] = {
      {"-.-", {0, 2, 0, 1}, {"<"}, "<"},         // nothing for column 1: its cell goes
      {"-.-", {0, 2, 0, 1}, {}, ""},             // no columns at all
      {"-.-", {0, 1, 5, 6}, {"<"}, "-<.-"},      // the span lies past the end
      {"--", {0, 1, 1, 4}, {"x"}, "-x"},         // the span reaches past the end
      {"-.-", {1, 1, 0, 1}, {"<"}, "-.-"},       // an empty selection
  };
  for (const Case& c : cases) EXPECT_EQ(Splice(c.term, c.region, c.replacement).term, c.result) << c.term;
}

TEST(Splice, WithoutSelectionChangesNothing) {
  TGrid grid;
  grid.Parse("<.--");
  TRewriteSite site(grid, {2, 0, 0, 1});  // runs into the middle of the fork
  ASSERT_EQ(site.Selection(), nullptr);
  TReplacement replacement("replacement");
  AddColumn(replacement, {MakeCross(1, 1)});
  AddColumn(replacement, {MakeCross(1, 1)});
  site.Splice(replacement);
  EXPECT_EQ(grid.ToText(), "<.--");
}

TEST(ColumnOperations, InsertAndDeleteIdentityColumns) {
  const RuleStepCase cases[] = {
      // The identity column copies the whole neighbouring side, and the
      // region grows by it, anchored on the side it came from.
      {"<", {0, 1, 0, 1}, 3, "-.<", "2,0,0,1"},
      {"<", {1, 0, 0, 1}, 3, "-.<", "2,0,0,1"},
      {"<", {0, 1, 0, 1}, 4, "<.--", "0,2,0,1"},
      {"<", {1, 0, 0, 1}, 4, "<.--", "0,2,0,1"},
      {"-<.-x", {0, 2, 1, 2}, 3, "--.-<.-x", "3,0,1,2"},
      {"-<.-x", {2, 0, 1, 2}, 3, "--.-<.-x", "3,0,1,2"},
      {"-<.-x", {0, 2, 1, 2}, 4, "-<.-x.---", "0,3,1,2"},
      {"-<.-x", {2, 0, 1, 2}, 4, "-<.-x.---", "0,3,1,2"},
      {"-<.-x", {1, 2, 1, 2}, 3, "-<.---.-x", "3,1,1,2"},
      // Bang box lines and K brackets pass through as blanks, k and l.
      {"!2", {0, 1, 0, 1}, 4, "!2._2--", "0,2,0,1"},
      {"!.)", {1, 2, 0, 1}, 3, "!._-.)", "3,1,0,1"},
      {"K12", {0, 1, 0, 1}, 4, "K12.k--l", "0,2,0,1"},
      // Deleting identity columns leaves no region.
      {"<.--.>", {1, 2, 0, 2}, 5, "<.>", kNone},
      {"<.--.--.>", {3, 1, 0, 1}, 5, "<.>", kNone},
      {"!._-._-.)", {1, 3, 0, 1}, 5, "!.)", kNone},
  };
  for (const RuleStepCase& c : cases) ExpectApplied(c);
}

TEST(ColumnOperations, DeletingTheInsertedColumnGivesTheTermBack) {
  for (const char* term : {"<", "x12.[f]211", "!2.[g]_2"}) {
    TGrid grid;
    grid.Parse(term);
    const TGrid widened = Rewritten(grid, kInsertIdentityAfterRule, {0, 1, 0, 1}).term;
    EXPECT_EQ(Rewritten(widened, kDeleteIdentityColumnsRule, {2, 1, 0, 1}).term.ToText(), term);
  }
}

// An empty selection at an edge of the term has a column on one side only;
// the identity column is built from that one, so the wires still meet.
TEST(ColumnOperations, AnEmptySelectionAtTheOuterEdgeCopiesTheOnlyNeighbour) {
  const RuleStepCase cases[] = {
      {"<", {1, 1, 0, 1}, 3, "<.--", "2,1,0,1"},
      {"<", {1, 1, 0, 1}, 4, "<.--", "1,2,0,1"},
      {"<", {0, 0, 0, 1}, 3, "-.<", "1,0,0,1"},
      {"<", {0, 0, 0, 1}, 4, "-.<", "0,1,0,1"},
      {"", {0, 0, 0, 0}, 3, "", "0,0,0,0"},
      {"", {0, 0, 0, 0}, 4, "", "0,0,0,0"},
  };
  for (const RuleStepCase& c : cases) ExpectApplied(c);
}

// Rewrites that add plain columns as a step work on the block they had
// selected and the new columns beside it, wherever the region now starts.
TEST(ColumnOperations, TheSelectionKeepsTheBlockAndTakesInTheNewColumn) {
  struct Case {
    const char* term;
    TRegion region;
    const char* block;
  };
  const Case cases[] = {
      {"wn", {0, 1, 0, 2}, "-.wn.-"},          // an omega on the upper edge
      {"-.n-.x", {2, 0, 0, 2}, "-.-.n-.--"},  // a nu on the upper edge
      {"[f].x", {0, 2, 0, 1}, "--.[f].x.--"},
  };
  for (const Case& c : cases) {
    TGrid grid;
    grid.Parse(c.term);
    TRewriteSite site(grid, c.region);
    site.InsertIdentityAfter();
    site.InsertIdentityBefore();
    ASSERT_TRUE(site.HasBlock()) << c.term;
    EXPECT_EQ(BlockText(site.Block()), c.block) << c.term;
  }
}

// Beside an empty selection the second identity column copies the first,
// which the site holds itself; both are wider than the site holds in place.
TEST(ColumnOperations, AnIdentityColumnCanCopyTheOneInsertedBeforeIt) {
  TGrid grid;
  grid.Parse("-7-7-7-7-7-7-7-7-7-7.-7-7-7-7-7-7-7-7-7-7");
  TRewriteSite site(grid, {1, 1, 0, 0});
  site.InsertIdentityAfter();   // the right side of the first column: 70 wires
  site.InsertIdentityBefore();  // the left side of the column just inserted
  site.Finish();
  EXPECT_EQ(site.Region(), (TRegion{3, 1, 0, 0}));
  ASSERT_EQ(grid.ColumnCount(), 4);
  for (const std::int32_t c : {1, 2}) {
    ASSERT_EQ(grid.Column(c).Count(), 70) << c;
    for (const CellWord cell : grid.Column(c).Cells()) EXPECT_EQ(cell, MakeWire(1)) << c;
  }
  EXPECT_EQ(grid.Column(3).Count(), 10);
}
