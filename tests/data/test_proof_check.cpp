/*
 * Runs the proof check on sound proofs and on ones spoiled in a single place. A step's rule is
 * tested against the term and region stored with the step before it, and the result against the
 * step's own stored term. Hand-made steps are listed instead of derived, but their columns must
 * connect and their outer arity must match the step before.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/proof_file.h"
#include "model/proof.h"
#include "rules/proof_check.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

namespace {

// A proof of <.> made as the editor makes it: each rule applied to the
// last term through AppendRuleStep, with a hand-made step between.
std::unique_ptr<TProof> MadeProof() {
  // Gives steps 0 to 4: step 2 is hand-made, and 1, 3 and 4 come from rules. The tests below rely
  // on these positions.
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse("<.>");
  TRegion region{0, 2, 0, 1};
  AppendRuleStep(*proof, kRemoveForkJoinRule, region);
  region = {0, 1, 0, 1};
  AppendRuleStep(*proof, kManualRule, region);
  // The term is changed before the next append, since that append works from the last step's term.
  proof->LastStep()->grid->Parse("-.-");
  region = {0, 2, 0, 1};
  AppendRuleStep(*proof, kIntroduceForkJoinRule, region);
  region = {0, 1, 0, 1};
  AppendRuleStep(*proof, kInsertIdentityBeforeRule, region);
  return proof;
}

// One line per failure, in the order reported, so a whole outcome can be compared as a single
// string.
std::string Failures(const TProofCheck& check) {
  std::string out;
  for (const auto& f : check.failures) out += std::to_string(f.step) + ": " + f.reason + "\n";
  return out;
}

}  // namespace

TEST(ProofCheck, AProofMadeByItsRulesChecks) {
  const auto proof = MadeProof();
  const TProofCheck check = CheckProof(*proof);
  EXPECT_TRUE(check.Holds()) << Failures(check);
  EXPECT_EQ(check.ruleSteps, 3);
  EXPECT_EQ(check.handMadeSteps, std::vector<std::int32_t>{2});
}

// The check needs each step's region, rule and term, so this fails if the file loses any of them.
TEST(ProofCheck, ItStillChecksAfterASaveAndLoad) {
  const auto made = MadeProof();
  TProof loaded;
  TLoadReport report;
  ASSERT_TRUE(ReadProofFileText(loaded, ProofFileText(*made), report));
  const TProofCheck check = CheckProof(loaded);
  EXPECT_TRUE(check.Holds()) << Failures(check);
  EXPECT_EQ(check.ruleSteps, 3);
}

TEST(ProofCheck, AStepThatDoesNotFollowFailsWithItsReason) {
  // Each case spoils one field of a fresh proof. A bad region is blamed on the step after it,
  // because that is the step whose rule uses it: spoiling step 0's region fails step 1.
  struct Case {
    const char* what;
    void (*spoil)(TProof&);
    std::int32_t step;
    const char* reason;
  };
  const Case cases[] = {
      {"another term", [](TProof& p) { p.Step(4)->grid->Parse("<.>.-"); }, 4, "gives "},
      {"a rule that does not apply", [](TProof& p) { p.Step(3)->rule = kRemoveForkJoinRule; }, 3,
       "does not apply to the region 0,2,0,1"},
      {"a region outside the term", [](TProof& p) { p.Step(0)->region = {0, 7, 0, 1}; }, 1,
       "the region 0,7,0,1 stored with step 0 selects no cells"},
      {"a region past the cells", [](TProof& p) { p.Step(2)->region = {0, 2, 0, 3}; }, 3, "selects no cells"},
      {"the separator", [](TProof& p) { p.Step(1)->rule = kSeparatorRule; }, 1, "rule 2 \"-\" is never offered"},
      {"a surround rule", [](TProof& p) { p.Step(1)->rule = kSurroundRule; }, 1,
       "rule 53 \"surround.  Ka = <Kxax>\" is never offered"},
      {"an unlisted rule", [](TProof& p) { p.Step(1)->rule = -56; }, 1, "rule -56 is not a rule of the catalogue"},
      {"no rule", [](TProof& p) { p.Step(1)->rule = kNoRule; }, 1, "only the first step may start the proof"},
      {"a first step made by a rule", [](TProof& p) { p.Step(0)->rule = kEncloseInBangRule; }, 0,
       "names no step before the first"},
  };
  for (const Case& c : cases) {
    const auto proof = MadeProof();
    c.spoil(*proof);
    const TProofCheck check = CheckProof(*proof);
    // Exactly one failure means the check goes on from the stored terms, so a bad step does not
    // bring down the ones after it. With rule 3 spoiled, step 4 still follows from the term stored
    // in step 3. The assertion also guards the index below.
    ASSERT_EQ(check.failures.size(), 1u) << c.what << "\n" << Failures(check);
    EXPECT_EQ(check.failures[0].step, c.step) << c.what;
    EXPECT_NE(check.failures[0].reason.find(c.reason), std::string::npos) << c.what << ": " << check.failures[0].reason;
  }
}

TEST(ProofCheck, HandMadeStepsAreListedNotChecked) {
  TProof proof;
  proof.Step(0)->grid->Parse("-");
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(proof, kManualRule, region);
  proof.LastStep()->grid->Parse("[anything]100");
  // Marks the start as hand-made too, so step 0 is listed beside step 1 instead of being taken as
  // a plain start.
  proof.Step(0)->rule = kManualRule;
  const TProofCheck check = CheckProof(proof);
  EXPECT_TRUE(check.Holds()) << Failures(check);
  EXPECT_EQ(check.handMadeSteps, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(check.ruleSteps, 0);
}

TEST(ProofCheck, AProofWithoutStepsHoldsTrivially) {
  TProof proof;
  // Removes the starting step every new proof has, leaving none at all.
  proof.PopStep();
  const TProofCheck check = CheckProof(proof);
  EXPECT_TRUE(check.Holds());
  EXPECT_EQ(check.ruleSteps, 0);
  EXPECT_TRUE(check.handMadeSteps.empty());
}

// Wires that do not meet fail the step that has them, at any step; a
// hand-made step must keep the outer arity of the step before it and is
// still listed as hand-made.
TEST(ProofCheck, StepsWhoseWiresDoNotMeetFailWithTheCounts) {
  struct Case {
    const char* start;
    TRuleNumber rule;  // of step 1
    const char* next;
    // The complete text from Failures, so a second, unexpected failure also breaks the case. Steps
    // are counted from 0 but columns from 1.
    const char* failures;
  };
  // In the first case "<-" gives 2 + 1 = 3 wires while "-" takes 1. Its outer arity is still 2 in
  // and 2 out, the same as "x", so step 1 adds no failure. In the fifth case the broken columns
  // are reported alone, without a word on what the rule would give.
  const Case cases[] = {
      {"<-.-.>-", kManualRule, "x", "0: the columns do not connect: column 1 gives 3 wires, column 2 takes 1\n"},
      {"-", kManualRule, "-.<.>-", "1: the columns do not connect: column 2 gives 2 wires, column 3 takes 3\n"},
      {"-", kManualRule, "x", "1: the hand-made step's outer arity is 2 in, 2 out, the step before's 1 in, 1 out\n"},
      {"x", kManualRule, "-", "1: the hand-made step's outer arity is 1 in, 1 out, the step before's 2 in, 2 out\n"},
      {"<.>", kRemoveForkJoinRule, "-.<.<", "1: the columns do not connect: column 2 gives 2 wires, column 3 takes 1\n"},
      {"-.>", kManualRule, "-", "0: the columns do not connect: column 1 gives 1 wire, column 2 takes 2\n"},
      // What a hand-made step holds is otherwise taken on trust.
      {"-", kManualRule, "[anything]100.<.>", ""},
  };
  for (const Case& c : cases) {
    TProof proof;
    proof.Step(0)->grid->Parse(c.start);
    TRegion region{0, 1, 0, 1};
    // Appended as a manual step, then given the case's term and rule directly, so the term need
    // not be one the rule could produce.
    AppendRuleStep(proof, kManualRule, region);
    proof.LastStep()->grid->Parse(c.next);
    proof.LastStep()->rule = c.rule;
    const TProofCheck check = CheckProof(proof);
    EXPECT_EQ(Failures(check), c.failures) << c.start << " then " << c.next;
    EXPECT_EQ(check.handMadeSteps, c.rule == kManualRule ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{})
        << c.next;
  }
}
