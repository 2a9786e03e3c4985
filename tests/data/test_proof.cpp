/*
 * Checks how a proof grows and shrinks as a list of steps numbered from 0. Appending by a rule
 * writes the chosen region into the last step, then adds a step with a copy of its term, the
 * rule's number and the rule's text as comment. Popping hands the last step to the caller, who can
 * push it back.
 */
#include <gtest/gtest.h>

#include "model/proof.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

TEST(Proof, ANewProofHasOneEmptyStep) {
  TProof proof;
  ASSERT_EQ(proof.StepCount(), 1);
  const TStep& step = *proof.Step(0);
  EXPECT_EQ(step.rule, 0);
  EXPECT_EQ(step.comment, "");
  EXPECT_FALSE(step.key);
  EXPECT_EQ(step.region.anchorEdge, -1);
  EXPECT_EQ(step.grid->ColumnCount(), 0);
  EXPECT_FALSE(step.regionRuleLeft) << "nothing derived it";
}

TEST(Proof, AppendRuleStepCopiesTheLastTermAndRecordsTheRule) {
  TProof proof;
  proof.Step(0)->grid->Parse("<-.-[t].>-");
  const TRegion selected{1, 2, 1, 2};
  // A separate variable is passed, so the stored regions are compared with a value the call cannot
  // have touched.
  TRegion region = selected;
  AppendRuleStep(proof, kManualRule, region);
  ASSERT_EQ(proof.StepCount(), 2);
  const TStep& first = *proof.Step(0);
  const TStep& added = *proof.Step(1);
  EXPECT_TRUE(first.key);
  EXPECT_EQ(first.region, selected);
  EXPECT_EQ(added.number, 1);
  EXPECT_TRUE(added.key);
  EXPECT_EQ(added.rule, 1);
  EXPECT_EQ(added.comment, "Manual");
  EXPECT_EQ(added.grid->ToText(), "<-.-[t].>-");
  EXPECT_EQ(added.region, selected);
  // The copy must be a grid of its own, or editing the new step would change the term it came
  // from.
  EXPECT_NE(added.grid.get(), first.grid.get());
}

TEST(Proof, TheRuleDecidesWhetherTheSourceStaysShown) {
  struct Case {
    std::int8_t rule;
    bool sourceKey;
    const char* comment;
  };
  // Of these four rules only 55 leaves the source step's key set; the others clear it.
  for (const Case& c : {Case{3, false, "A1.  col = id.col"}, Case{2, false, "-"},
                        Case{55, true, "B1. <.w- = -"}, Case{57, false, "B1. <.-w = -"}}) {
    TProof proof;
    proof.Step(0)->grid->Parse("-");
    TRegion region{0, 1, 0, 1};
    AppendRuleStep(proof, c.rule, region);
    ASSERT_EQ(proof.StepCount(), 2);
    EXPECT_EQ(proof.Step(0)->key, c.sourceKey) << int(c.rule);
    EXPECT_EQ(proof.Step(1)->comment, c.comment);
    EXPECT_EQ(proof.Step(1)->rule, c.rule);
  }
}

TEST(Proof, StepsArePushedAndPoppedFromTheEnd) {
  TProof proof;
  TRegion none;
  AppendRuleStep(proof, kManualRule, none);
  AppendRuleStep(proof, kManualRule, none);
  auto last = proof.PopStep();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->number, 2);
  EXPECT_EQ(proof.StepCount(), 2);
  // Cloned before the move, which leaves last empty. The clone must keep its own comment and
  // number once the original is back in the proof.
  auto copy = last->Clone();
  proof.PushStep(std::move(last));
  EXPECT_EQ(proof.StepCount(), 3);
  EXPECT_EQ(copy->comment, "Manual");
  EXPECT_EQ(copy->number, 2);
}
