// Re-deriving a proof from its first term, step by step.
#include "rules/proof_check.h"

#include "rules/rewrite.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"

namespace {

std::string RegionText(const TRegion& r) {
  return std::to_string(r.anchorEdge) + "," + std::to_string(r.farEdge) + "," + std::to_string(r.firstCell) + "," +
         std::to_string(r.endCell);
}

std::string RuleText(TRuleNumber rule) { return "rule " + std::to_string(rule) + " \"" + RuleName(rule) + "\""; }

}  // namespace

std::string RederivationProblem(const TStep& previous, std::int32_t previousIndex, const TStep& step,
                                TRegion* regionLeft) {
  const TRuleNumber rule = step.rule;
  if (rule == kNoRule) return "no rule made this step, and only the first step may start the proof";
  const TRuleSpec* row = RuleSpecOf(rule);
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
  const std::string derived = result.term.ToText(), stored = step.grid->ToText();
  if (derived != stored) return RuleText(rule) + " gives " + derived + ", not " + stored;
  if (regionLeft) *regionLeft = left;
  return {};
}

void TProofChecker::Add(const TStep* previous, const TStep& step) {
  const std::int32_t i = firstStep_ + check_.stepCount++;
  if (step.rule == kManualRule) {
    check_.handMadeSteps.push_back(i);
    check_.handMadeComments.push_back(step.comment);
    return;
  }
  if (!previous) {
    if (step.rule != kNoRule)
      check_.failures.push_back({i, RuleText(step.rule) + " names no step before the first to come from"});
    return;
  }
  ++check_.ruleSteps;
  if (step.regionRuleLeft) return;
  ++check_.rulesRun;
  std::string problem = RederivationProblem(*previous, i - 1, step);
  if (!problem.empty()) check_.failures.push_back({i, std::move(problem)});
}

TProofCheck CheckProof(const TProof& proof) {
  TProofChecker checker;
  for (std::int32_t i = 0; i < proof.StepCount(); ++i) checker.Add(proof.Step(i - 1), *proof.Step(i));
  return checker.Result();
}
