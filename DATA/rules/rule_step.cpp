#include "rules/rule_step.h"

#include <memory>

#include "rules/rewrite.h"
#include "rules/rule_catalogue.h"

void AppendRuleStep(TProof& proof, TRuleNumber rule, TRegion& region) {
  TStep* source = proof.LastStep();
  if (!source) return;
  source->region = region;
  auto step = std::make_unique<TStep>();
  step->number = source->number + 1;
  step->key = true;
  source->key = RuleKeepsSourceShown(rule);
  step->rule = rule;
  step->comment = RuleName(rule);
  region = RewriteInto(*source->grid, rule, region, *step->grid);
  step->region = region;
  proof.PushStep(std::move(step));
}
