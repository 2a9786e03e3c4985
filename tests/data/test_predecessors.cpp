#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "model/grid.h"
#include "search/predecessors.h"
#include "tests/data/random_terms.h"
#include "rules/rule_numbers.h"
#include "search/successors.h"

namespace {

// Every term that ForEachPredecessor hands out for y, each checked to step
// to y by the step it came with.
std::set<std::string> Predecessors(const TGrid& y) {
  const std::string text = y.ToText();
  TGrid scratch, check;
  const std::atomic<bool> never{false};
  std::set<std::string> found;
  ForEachPredecessor(y, scratch, never, [&](const TRuleStep& step, const TGrid& x) {
    EXPECT_TRUE(StepsTo(x, step, text, check))
        << x.ToText() << " does not step to " << text << " by rule " << int{step.rule};
    found.insert(x.ToText());
  });
  return found;
}

std::set<std::string> Predecessors(const std::string& y) {
  TGrid grid;
  grid.Parse(y);
  return Predecessors(grid);
}

// The rules whose every step the goal's end takes back: those that an
// offered step undoes, and those that a reverse generator takes back whole.
bool TakenBackWhole(TRuleNumber rule) {
  switch (rule) {
    case kInsertIdentityBeforeRule: case kInsertIdentityAfterRule: case kEncloseInBangRule:
    case kMoveIdentityToFrontRule: case kMoveIdentityToBackRule: case kSplitCrossBottomRule:
    case kSplitCrossTopRule: case kExpandJoinRule: case kExpandForkRule:
    case kBraidLowerFirstRule: case kBraidUpperFirstRule: case kMoveForkUpRule: case kMoveForkDownRule:
    case kMoveJoinUpRule: case kMoveJoinDownRule: case kUpperForkJoinToJoinForkRule:
    case kLowerForkJoinToJoinForkRule: case kJoinForkToUpperPairRule: case kJoinForkToLowerPairRule:
    case kDropCrossBeforeJoinRule: case kRemoveBangJoinForkRule: case kRemoveNuJoinAboveRule:
    case kRemoveForkOmegaBelowRule: case kRemoveNuJoinBelowRule:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Steps that no offered step undoes, each taken back by its generator.
TEST(Predecessors, TheReverseGeneratorsTakeBackWhatNoStepUndoes) {
  const struct {
    const char* x;
    const char* y;
    const char* how;
  } cases[] = {
      {"<", "-.<", "rule 3 put a plain column in front"},
      {"<", "<.--", "rule 4 put a plain column behind"},
      {"<.--", "<", "rule 5 took out a plain column"},
      {"-", "!-._--.)-", "rule 40 round a wire"},
      {"x.x", "!--._-x.)--.x", "rule 40 round the first cross"},
      {"x12", "x-.-x", "rule 10"},
      {"x21", "-x.x-", "rule 11"},
      {"x13", "x--.-x-.--x", "rule 10 into three crosses"},
      {">2", "-x-.>>", "rule 36"},
      {"<2", "<<.-x-", "rule 37"},
      {"-", "!-._x.)-", "rule 44"},
      {"--", "!2--._2x22.)20--", "rule 44 on a bundle of two wires"},
      {"-2", "!2--._2x22.)20--", "rule 44 on one cell of two wires"},
      {"-", "!-._>._<.)-", "rule 52 on one column"},
      {"-.-.-.-.-", "!-._>._<.)-.-", "rule 52 on five columns"},
      {"[f].--.--", "--.--.[f]", "rule 6 on two columns"},
      {"x21.K22K.L12k'e'-l'e'.-L01:01a:", "x21.K22K.k--lk'e'-l'e'.L12L01:01a:",
       "rule 6 past a bracket, whose lines no plain column passes"},
      {"--.[f]", "[f].--", "rule 7"},
      {"[f][g]", "x22.[g][f].x22", "rule 20"},
      {"[f][g][h]", "x24.[g][h][f].x42", "rule 21"},
      {"[f][g][h]", "x42.[h][f][g].x24", "rule 22"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " -> " + c.y + ": " + c.how);
    TGrid x;
    x.Parse(c.x);
    EXPECT_TRUE(Predecessors(c.y).count(x.ToText()));
  }
}

// For every offered step x -> y of the rules taken back whole, over random
// terms and over the shapes of the rules' left-hand sides, x is among the
// predecessors of y; every predecessor handed out steps to y.
TEST(Predecessors, EveryStepOfTheRulesTakenBackWholeIsFound) {
  std::mt19937 random(5);
  TGrid scratch;
  const std::atomic<bool> never{false};
  std::int32_t checked = 0;
  for (std::int32_t n = 0; n < RuleSiteCount() + 4; ++n) {
    TGrid x;
    if (n < RuleSiteCount()) MakeRandomRuleSite(x, random, n); else MakeRandomTerm(x, random);
    const std::string text = x.ToText();
    // One step of each rule on each term: plain columns, boxes and moved
    // columns can be put almost anywhere, and one place stands for them.
    std::map<TRuleNumber, std::int32_t> tried;
    ForEachSuccessor(x, scratch, never, [&](const TRuleStep& step, const TGrid& y) {
      if (!TakenBackWhole(step.rule) || y.ToText() == text || tried[step.rule]++ >= 1) return;
      // A step that drops what a cell was written with could have been
      // made from anything written there. Rules 6 and 7 build the columns
      // they move afresh, of single wires, and only those are put back.
      const std::string after = y.ToText();
      if (std::count(text.begin(), text.end(), '\'') != std::count(after.begin(), after.end(), '\'')) return;
      const bool moves = step.rule == kMoveIdentityToFrontRule || step.rule == kMoveIdentityToBackRule;
      if (moves && std::regex_search(text, std::regex("-[2-9]"))) return;
      ++checked;
      EXPECT_TRUE(Predecessors(y).count(text)) << "rule " << int{step.rule} << " at " << step.region.anchorEdge
                                               << "," << step.region.farEdge << "," << step.region.firstCell
                                               << "," << step.region.endCell << ": " << text << " -> " << y.ToText();
    });
  }
  EXPECT_GT(checked, 100) << "the random terms must reach the rules";
}
