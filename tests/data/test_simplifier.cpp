#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/grid.h"
#include "rules/proof_check.h"
#include "rules/rewrite.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "search/chain_proof.h"
#include "search/simplifier.h"
#include "tests/data/random_terms.h"
#include "tests/wide_terms.h"

namespace {

using TEnd = TSimplifyResult::End;

TSimplifyResult SimplifyText(const std::string& text, const TSimplifyOptions& options = {}) {
  TGrid term;
  term.Parse(text);
  return Simplify(term, options);
}

std::string LastTerm(const std::string& start, const TSimplifyResult& result) {
  return result.steps.empty() ? start : result.steps.back().term;
}

// What is wrong with the chain as a proof from the term, or "" when every
// step re-derives, gives the term the chain names and lowers the measure.
std::string ChainFault(const TGrid& start, const TSimplifyResult& result) {
  std::vector<TRuleStep> steps;
  for (const TSimplifyStep& found : result.steps) steps.push_back(found.step);
  const std::unique_ptr<TProof> proof = ChainProof(start, steps);
  const TProofCheck check = CheckProof(*proof);
  if (!check.Holds()) return check.failures.front().reason;
  if (!check.handMadeSteps.empty()) return "a hand-made step";
  for (std::int32_t i = 1; i < proof->StepCount(); ++i) {
    if (proof->Step(i)->grid->ToText() != result.steps[static_cast<std::size_t>(i - 1)].term)
      return "step " + std::to_string(i) + " names another term";
    if (!(SizeOf(*proof->Step(i)->grid) < SizeOf(*proof->Step(i - 1)->grid)))
      return "step " + std::to_string(i) + " does not shrink the term";
  }
  if (SizeOf(*proof->LastStep()->grid) != result.after) return "the size after is not the last term's";
  return {};
}

// A region and an offered rule of the catalogue whose step shrinks the
// term, tried over every region there is; "" when none does.
std::string ShrinkingStepLeft(const TGrid& term) {
  const TTermSize size = SizeOf(term);
  for (const TRegion& region : AllRegions(term)) {
    if (!RegionSelectsCells(term, region)) continue;
    TVec offered;
    ApplicableRules(term, offered, region);
    for (std::int32_t i = 0; i < offered.Count(); ++i) {
      const auto rule = static_cast<TRuleNumber>(offered.Get(i));
      if (!IsCatalogueRule(rule)) continue;
      if (SizeOf(Rewritten(term, rule, region).term) < size)
        return "rule " + std::to_string(rule) + " at " + std::to_string(region.anchorEdge) + "," +
               std::to_string(region.farEdge) + "," + std::to_string(region.firstCell) + "," +
               std::to_string(region.endCell);
    }
  }
  return {};
}

// Asks to stop once the simplification has taken `steps` steps.
class TStopAfterSteps : public TSearchObserver {
 public:
  explicit TStopAfterSteps(std::int32_t steps) : steps_(steps) {}
  void Progress(const TSearchProgress& progress) override { taken_ = progress.depth; }
  bool Cancelled() const override { return taken_ >= steps_; }

 private:
  std::int32_t steps_, taken_ = 0;
};

}  // namespace

TEST(TermSize, CountsCellsColumnsAndCrossesInThatOrder) {
  struct Case {
    const char* term;
    TTermSize size;
  };
  for (const Case& c : std::vector<Case>{
           {"", {0, 0, 0}},
           {"-", {1, 1, 0}},
           {"x-.-x", {4, 2, 2}},
           {"x12.---", {4, 2, 1}},
           {"-!-.-_--.-)-", {10, 3, 0}},
       }) {
    TGrid term;
    term.Parse(c.term);
    EXPECT_EQ(SizeOf(term), c.size) << c.term;
  }
  // Fewer cells outweigh more columns and crosses, and fewer columns more crosses.
  EXPECT_LT((TTermSize{3, 9, 9}), (TTermSize{4, 1, 0}));
  EXPECT_LT((TTermSize{4, 1, 9}), (TTermSize{4, 2, 0}));
}

// On random terms, and on terms around the rules' own shapes: every chain
// re-derives with each step shrinking the term, and it ends where no step
// of any region shrinks it any more.
TEST(Simplifier, EveryStepShrinksTheTermAndNoShrinkingStepIsLeft) {
  std::mt19937 random(23);
  TTermLimits limits;
  limits.maxColumns = 4;
  limits.maxWires = 5;
  std::int32_t simplified = 0;
  for (std::int32_t n = 0; n < 200; ++n) {
    TGrid term;
    if (n % 2 == 0)
      MakeRandomTerm(term, random, limits);
    else
      MakeRandomRuleSite(term, random, (n / 2) % RuleSiteCount(), limits);
    const TSimplifyResult result = Simplify(term, {});
    EXPECT_EQ(result.end, TEnd::kNoStepShrinks) << term.ToText();
    EXPECT_EQ(result.before, SizeOf(term));
    EXPECT_EQ(ChainFault(term, result), "") << term.ToText();
    TGrid last;
    last.Parse(LastTerm(term.ToText(), result));
    EXPECT_EQ(ShrinkingStepLeft(last), "") << term.ToText() << " simplified to " << last.ToText();
    if (!result.steps.empty()) ++simplified;
  }
  EXPECT_GT(simplified, 0) << "the terms give the simplifier something to do";
}

TEST(Simplifier, TakesOnlyTheRulesGivenAndStopsAtTheStepLimit) {
  struct Case {
    const char* term;
    std::vector<TRuleNumber> rules;
    std::optional<std::int32_t> maxSteps;
    const char* last;
    TEnd end;
  };
  for (const Case& c : std::vector<Case>{
           {"<.w-", {}, std::nullopt, "-", TEnd::kNoStepShrinks},
           {"<.w-", {55}, std::nullopt, "-.-", TEnd::kNoStepShrinks},
           {"<.w-", {5}, std::nullopt, "<.w-", TEnd::kNoStepShrinks},
           {"<.w-", {}, 1, "-.-", TEnd::kStepLimit},
           // The limit reached just as nothing more applies is no limit met.
           {"<.w-", {}, 2, "-", TEnd::kNoStepShrinks},
           // Rules that make the term bigger are never taken, even when given.
           {"-.-", {3, 4, 50, 52}, std::nullopt, "-.-", TEnd::kNoStepShrinks},
           // Two crosses to wires would add cells.
           {"x.x", {}, std::nullopt, "x.x", TEnd::kNoStepShrinks},
           {"x-.-x", {}, std::nullopt, "x12", TEnd::kNoStepShrinks},
       }) {
    TSimplifyOptions options;
    options.rules = c.rules;
    options.maxSteps = c.maxSteps;
    const TSimplifyResult result = SimplifyText(c.term, options);
    EXPECT_EQ(LastTerm(c.term, result), c.last) << c.term;
    EXPECT_EQ(result.end, c.end) << c.term;
    if (c.rules.empty()) continue;
    for (const TSimplifyStep& step : result.steps)
      EXPECT_NE(std::find(c.rules.begin(), c.rules.end(), step.step.rule), c.rules.end()) << c.term;
  }
}

// Inside a region only its cells are rewritten, and then only what the
// steps left of them: the cells beside it stay as they were.
TEST(Simplifier, InsideARegionTheCellsBesideItStay) {
  struct Case {
    const char* term;
    TRegion region;
    const char* last;
    TEnd end;
  };
  for (const Case& c : std::vector<Case>{
           {"<.w-.<.w-", {0, 2, 0, 1}, "<.w-", TEnd::kRegionGone},
           // Wire columns beside the region like those the step made stay.
           {"<.w-.-.-", {0, 2, 0, 1}, "-.-", TEnd::kRegionGone},
           {"n-.>.<.w-", {2, 4, 0, 1}, "n-.>", TEnd::kRegionGone},
           {"n-.>.<.w-", {0, 2, 0, 2}, "<.w-", TEnd::kRegionGone},
           // The fork alone: no shrinking step lies inside it.
           {"<.w-.<.w-", {0, 1, 0, 1}, "<.w-.<.w-", TEnd::kNoStepShrinks},
           // One of two forks stacked, and what its step left of it.
           {"<<.w-w-", {0, 2, 1, 2}, "<-.w--", TEnd::kNoStepShrinks},
           {"<<.w-w-", {0, 2, 0, 1}, "-<.-w-", TEnd::kNoStepShrinks},
           {"--.<<.w-w-", {1, 3, 1, 2}, "--.<-.w--", TEnd::kNoStepShrinks},
           // A column of plain wires goes whole, wires beside the region too.
           {"-<.-w-", {0, 2, 1, 2}, "--", TEnd::kNoStepShrinks},
       }) {
    TGrid term;
    term.Parse(c.term);
    TSimplifyOptions options;
    options.region = c.region;
    const TSimplifyResult result = Simplify(term, options);
    EXPECT_EQ(LastTerm(c.term, result), c.last) << c.term;
    EXPECT_EQ(result.end, c.end) << c.term;
    EXPECT_EQ(ChainFault(term, result), "") << c.term;
  }
}

// Stopped from outside or by the clock, it hands back the chain found so
// far, checked, and says why it stopped.
TEST(Simplifier, CancelAndTheTimeLimitStopWithTheChainSoFar) {
  TGrid term;
  term.Parse(CycledColumns(40));
  for (const std::int32_t steps : {0, 1, 3}) {
    TStopAfterSteps stop(steps);
    TSimplifyOptions options;
    options.observer = &stop;
    const TSimplifyResult result = Simplify(term, options);
    EXPECT_EQ(result.end, TEnd::kCancelled) << steps;
    EXPECT_EQ(result.steps.size(), static_cast<std::size_t>(steps));
    EXPECT_EQ(ChainFault(term, result), "") << steps;
  }
  TSimplifyOptions timed;
  timed.seconds = 1e-9;
  const TSimplifyResult result = Simplify(term, timed);
  EXPECT_EQ(result.end, TEnd::kTimeLimit);
  EXPECT_TRUE(result.steps.empty());
  EXPECT_EQ(result.after, SizeOf(term));
  // Given time, the same term goes on until nothing shrinks.
  timed.seconds = 600;
  EXPECT_EQ(Simplify(term, timed).end, TEnd::kNoStepShrinks);
}
