// Re-deriving a proof from its first term, step by step.
#include "rules/proof_check.h"

#include "model/term_arity.h"

#include "rules/rewrite.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"

namespace {

std::string RegionText(const TRegion& r) {
  return std::to_string(r.anchorEdge) + "," + std::to_string(r.farEdge) + "," + std::to_string(r.firstCell) + "," +
         std::to_string(r.endCell);
}

std::string RuleText(TRuleNumber rule) { return "rule " + std::to_string(rule) + " \"" + RuleName(rule) + "\""; }

std::string WiresText(std::int32_t n) { return std::to_string(n) + (n == 1 ? " wire" : " wires"); }

// Columns are named as they are counted along the term, from 1.
std::string WireGapText(const TWireGap& gap) {
  // A gap at column 0 that gives 2 and takes 1 reads "column 1 gives 2 wires, column 2 takes 1".
  return "the columns do not connect: column " + std::to_string(gap.column + 1) + " gives " + WiresText(gap.gives) +
         ", column " + std::to_string(gap.column + 2) + " takes " + std::to_string(gap.takes);
}

std::string OuterArityText(const TGrid& term) {
  return std::to_string(OuterLeftArity(term)) + " in, " + std::to_string(OuterRightArity(term)) + " out";
}


}  // namespace

// Returns the first reason found, so each test may rely on the ones before it: the rule has a row
// with a rewrite, and the region selects cells, before the rule is tried. regionLeft is written
// only on success; after a failure the caller's value is unchanged.
std::string RederivationProblem(const TStep& previous, std::int32_t previousIndex, const TStep& step,
                                TRegion* regionLeft) {
  const TRuleNumber rule = step.rule;
  if (rule == kNoRule) return "no rule made this step, and only the first step may start the proof";
  const TRuleSpec* row = RuleSpecOf(rule);
  // Tested ahead of the missing rewrite, so a row outside the menu is reported as never offered
  // even if it has no rewrite either.
  if (row && row->menu.group == kNotInMenu) return RuleText(rule) + " is never offered";
  if (!row || !row->rewrite) return "rule " + std::to_string(rule) + " is not a rule of the catalogue";
  const TGrid& source = *previous.grid;
  const TRegion& region = previous.region;
  if (!RegionSelectsCells(source, region))
    return "the region " + RegionText(region) + " stored with step " + std::to_string(previousIndex) +
           " selects no cells of its term";
  if (!RuleIsOffered(source, rule, region))
    return RuleText(rule) + " does not apply to the region " + RegionText(region) + " of the step before";
  const TRewrittenTerm result = Rewritten(source, rule, region);
  const TRegion& left = result.region;
  // The terms are compared as text, so a difference that ToText does not show cannot fail the
  // step.
  const std::string derived = result.term.ToText(), stored = step.grid->ToText();
  if (derived != stored) return RuleText(rule) + " gives " + derived + ", not " + stored;
  if (regionLeft) *regionLeft = left;
  return {};
}

std::string ArityProblem(const TStep* previous, const TStep& step) {
  const TGrid& term = *step.grid;
  // A gap is reported before any outer arity is compared, and a step without a predecessor has
  // nothing to compare with.
  if (const std::optional<TWireGap> gap = FirstWireGap(term)) return WireGapText(*gap);
  if (step.rule != kManualRule || !previous) return {};
  const TGrid& before = *previous->grid;
  if (OuterLeftArity(term) == OuterLeftArity(before) && OuterRightArity(term) == OuterRightArity(before)) return {};
  return "the hand-made step's outer arity is " + OuterArityText(term) + ", the step before's " +
         OuterArityText(before);
}

void TProofChecker::Add(const TStep* previous, const TStep& step) {
  // With firstStep_ at 5, the first two steps fed get the indices 5 and 6, while stepCount counts
  // only the steps this checker was fed.
  const std::int32_t i = firstStep_ + check_.stepCount++;
  // A step fails for one reason: its wires first, as no rule makes a term
  // whose wires do not meet.
  std::string wires = ArityProblem(previous, step);
  // Kept apart because the text is moved into the failure list next, after which wires no longer
  // tells whether a gap was found.
  const bool wiresMeet = wires.empty();
  if (!wiresMeet) check_.failures.push_back({i, std::move(wires)});
  if (step.rule == kManualRule && previous && references_) {
    // With no value the step falls through to the hand-made branch. A referenced step returns
    // here, so it adds to ruleSteps but neither to handMadeSteps nor to rulesRun.
    if (std::optional<TReferencedStep> referenced = references_(*previous, i - 1, step)) {
      ++check_.ruleSteps;
      check_.referencedSteps.push_back(i);
      check_.referencedNames.push_back(std::move(referenced->name));
      if (wiresMeet && !referenced->problem.empty()) check_.failures.push_back({i, std::move(referenced->problem)});
      if (wiresMeet && referenced->unchecked) ++check_.referencesUnchecked;
      return;
    }
  }
  if (step.rule == kManualRule) {
    check_.handMadeSteps.push_back(i);
    check_.handMadeComments.push_back(step.comment);
    return;
  }
  if (!previous) {
    if (step.rule != kNoRule && wiresMeet)
      check_.failures.push_back({i, RuleText(step.rule) + " names no step before the first to come from"});
    return;
  }
  ++check_.ruleSteps;
  // A step skipped here stays counted in ruleSteps but not in rulesRun, and one with bad wires
  // already has its single failure.
  if (step.regionRuleLeft || !wiresMeet) return;
  ++check_.rulesRun;
  std::string problem = RederivationProblem(*previous, i - 1, step);
  if (!problem.empty()) check_.failures.push_back({i, std::move(problem)});
}

TProofCheck CheckProof(const TProof& proof, const TReferenceCheck& references) {
  TProofChecker checker(0, references);
  for (std::int32_t i = 0; i < proof.StepCount(); ++i) checker.Add(proof.Step(i - 1), *proof.Step(i));
  return checker.Result();
}
