#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/proof.h"
#include "rules/step_changes.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

namespace {

// As the command line's select prints it: "none", or the first column and
// each span.
std::string Described(const std::optional<TSelection>& cells) {
  if (!cells) return "none";
  std::string out = std::to_string(cells->firstColumn) + ":";
  for (std::int32_t i = 0; i < cells->Count(); ++i)
    out += " " + std::to_string(SpanFirst(cells->Get(i))) + ".." + std::to_string(SpanEnd(cells->Get(i)));
  return out;
}

// A proof of two steps: `from`, and what the rule makes of it at the region
// through AppendRuleStep, as the editor makes it.
std::unique_ptr<TProof> RuleStep(const char* from, TRegion region, TRuleNumber rule) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(from);
  AppendRuleStep(*proof, rule, region);
  return proof;
}

// A proof of two steps: `from`, and a hand-made step typed as `to`.
std::unique_ptr<TProof> HandMadeStep(const char* from, const char* to) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(from);
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(*proof, kManualRule, region);
  proof->LastStep()->grid->Parse(to);
  return proof;
}

}  // namespace

TEST(StepChanges, RuleStepsShowTheRegionLeftWhereItTraces) {
  struct Case {
    const char* from;
    TRegion region;
    TRuleNumber rule;
    const char* to;       // the term the rule makes, to be sure of the step
    const char* changed;  // in the step's term
  };
  const Case cases[] = {
      // The region left, traced: the new identity and the cross, though
      // only the identity's column is new.
      {"-.x.-", {1, 2, 0, 1}, 3, "-.--.x.-", "1: 0..2 0..1"},  // A1.  col = id.col
      {"--.--", {0, 2, 0, 2}, 17, "x.x", "0: 0..1 0..1"},      // B4.  --.-- = x.x
      {"<.--", {0, 2, 0, 1}, 34, "<.x", "0: 0..1 0..1"},       // B2.  <.-- = <.x
      // Rules that leave no region: the columns that differ.
      {"-.x.-", {1, 2, 0, 1}, 40, "-.!--._-x.)--.-", "1: 0..3 0..3 0..3"},  // r0.  T = !-T
      {"--.--", {0, 2, 0, 2}, 20, "x.--.--.x", "0: 0..1 0..2 0..2 0..1"},  // T12.  ST = x.TS.x
      {"-", {0, 1, 0, 1}, 44, "!-._x.)-", "0: 0..2 0..2 0..2"},            // r1.  id = !x
  };
  for (const Case& c : cases) {
    const auto proof = RuleStep(c.from, c.region, c.rule);
    ASSERT_EQ(proof->Step(1)->grid->ToText(), c.to) << "rule " << int(c.rule) << " on " << c.from;
    EXPECT_EQ(Described(ChangedCells(*proof, 1)), c.changed) << "rule " << int(c.rule) << " on " << c.from;
  }
}

TEST(StepChanges, HandMadeStepsShowTheCellsThatDiffer) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    const char* changed;
  };
  const Case cases[] = {
      {"as many columns: only the cells that differ", "---.---", "-x.---", "0: 1..2"},
      {"cells added at a column's end", "-.--", "-.---", "1: 2..3"},
      {"columns put in between", "-.-", "-.<.>.-", "1: 0..1 0..1"},
      {"a column put at the start", "x", "--.x", "0: 0..2"},
      {"a column taken out leaves nothing new", "-.--.-", "-.-", "none"},
      {"a copy left as it was", "<.>", "<.>", "none"},
      {"everything new", "-", "<.>", "0: 0..1 0..1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Described(ChangedCells(*HandMadeStep(c.from, c.to), 1)), c.changed) << c.what;
}

TEST(StepChanges, ARuleStepThatDoesNotReDeriveIsCompared) {
  // The term was changed after the rule made it (a file edited by hand).
  auto edited = RuleStep("--.--", {0, 2, 0, 2}, 17);  // B4.  --.-- = x.x
  edited->Step(1)->grid->Parse("x.--");
  EXPECT_EQ(Described(ChangedCells(*edited, 1)), "0: 0..1");
  // The step before lost the region the rule was applied to.
  auto lost = RuleStep("-.x.-", {1, 2, 0, 1}, 3);  // A1.  col = id.col
  lost->Step(0)->region = {};
  EXPECT_EQ(Described(ChangedCells(*lost, 1)), "1: 0..2");
  // The region no longer fits the term before.
  auto outside = RuleStep("-.x.-", {1, 2, 0, 1}, 3);
  outside->Step(0)->region = {7, 9, 0, 1};
  EXPECT_EQ(Described(ChangedCells(*outside, 1)), "1: 0..2");
}

TEST(StepChanges, TheFirstStepAndStepsNotThereHaveNone) {
  const auto proof = RuleStep("--.--", {0, 2, 0, 2}, 17);
  EXPECT_EQ(Described(ChangedCells(*proof, 0)), "none");
  EXPECT_EQ(Described(ChangedCells(*proof, 2)), "none");
  EXPECT_EQ(Described(ChangedCells(*proof, -1)), "none");
}

TEST(StepChanges, AChangePastWhatASpanNamesShadesNoOtherCell) {
  // Cell 69999 changed; a span holds 16-bit indices, and 69999 cut to 16
  // bits would name cell 4463, which did not change.
  TGrid before, after;
  before.Parse(std::string(70000, '-'));
  after.Parse(std::string(69999, '-') + "x");
  EXPECT_EQ(Described(DifferingCells(before, after)), "none");
}
