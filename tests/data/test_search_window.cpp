#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/grid.h"
#include "search/proof_search.h"
#include "search/search_window.h"
#include "tests/data/found_chain.h"
#include "tests/wide_terms.h"

namespace {

using TOutcome = TSearchResult::Outcome;

TGrid Term(const std::string& text) {
  TGrid term;
  term.Parse(text);
  return term;
}

}  // namespace

TEST(SearchWindow, CommonColumnsNeverOverlap) {
  struct TCase {
    const char* a;
    const char* b;
    std::int32_t leading, trailing;
  };
  const TCase cases[] = {
      {"x.-.x", "x.-.x", 3, 0},       // the same term: all of it leads
      {"x.-.x", "x.x.x", 1, 1},
      {"x.x", "x.x.x", 2, 0},         // the shorter term is used up from the left
      {"-.x.x", "x.x", 0, 2},
      {"x.>.<.x", "x.-.x", 1, 1},
      {"x.<>.x", "x.x", 1, 1},        // a column cell by cell, not by its first cell
      {"-", "x", 0, 0},
  };
  for (const TCase& c : cases) {
    const TCommonColumns common = CommonColumns(Term(c.a), Term(c.b));
    EXPECT_EQ(common.leading, c.leading) << c.a << " " << c.b;
    EXPECT_EQ(common.trailing, c.trailing) << c.a << " " << c.b;
  }
}

TEST(SearchWindow, WidensByGrowingMarginsToTheWholeTerms) {
  const std::vector<TTermWindow> windows = Widening({20, 2});
  const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {{19, 1}, {16, 0}, {4, 0}, {0, 0}};
  ASSERT_EQ(windows.size(), expected.size());
  for (std::size_t i = 0; i < windows.size(); ++i) {
    EXPECT_EQ(windows[i].left, expected[i].first) << i;
    EXPECT_EQ(windows[i].right, expected[i].second) << i;
  }
  EXPECT_TRUE(Widening({0, 0}).back().Whole());
  EXPECT_EQ(Widening({0, 0}).size(), 1u);
}

TEST(SearchWindow, AWindowIsItsColumnsAndItsStepsMoveBack) {
  EXPECT_EQ(WindowOf(Term("x.-.>.<.x"), {1, 2}).ToText(), "-.>");
  const std::vector<TRuleStep> steps = SplicedBack({{14, {0, 2, 1, 3}}, {7, {3, 1, 0, 1}}}, {5, 1});
  EXPECT_EQ(steps[0].region, (TRegion{5, 7, 1, 3}));
  EXPECT_EQ(steps[1].region, (TRegion{8, 6, 0, 1}));
  EXPECT_EQ(steps[1].rule, 7);
}

// A step in the middle of a term 1,600 columns wide: the window round it
// finds it at once, and the chain spliced back checks on the whole term.
TEST(SearchWindow, FindsALocalStepInAVeryWideTerm) {
  const std::string from = CrossesInARow(1600);
  TGrid start = Term(from);
  const TRewrittenTerm one = Rewritten(start, 3, TRegion{800, 801, 0, 1});
  ASSERT_NE(one.term.ToText(), from);
  const std::string to = one.term.ToText();
  TSearchLimits limits;
  limits.seconds = 1;
  limits.threads = 2;
  TSearchObserver quiet;
  const TSearchResult result = FindSteps(start, one.term, limits, quiet);
  ASSERT_EQ(result.outcome, TOutcome::kFound);
  ASSERT_EQ(result.steps.size(), 1u);
  EXPECT_GT(result.columnsLeftOut, 1500);
  EXPECT_EQ(ChainFault(from, to, result), "") << Described(result);
}
