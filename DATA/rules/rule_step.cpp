#include "rules/rule_step.h"

#include <memory>

#include "rules/rewrite.h"
#include "rules/rule_catalogue.h"

namespace {

// The rule's step after the last one, which keeps the region; `rewrite`
// writes the new step's term and returns the region the rule left.
template <typename Rewrite>
TRegion AppendStep(TProof& proof, TRuleNumber rule, const TRegion& region, Rewrite rewrite) {
  TStep* source = proof.LastStep();
  if (!source) return region;
  source->region = region;
  auto step = std::make_unique<TStep>();
  step->number = source->number + 1;
  step->key = true;
  source->key = RuleKeepsSourceShown(rule);
  step->rule = rule;
  step->comment = RuleName(rule);
  step->region = rewrite(*source->grid, *step->grid);
  const TRegion left = step->region;
  proof.PushStep(std::move(step));
  return left;
}

}  // namespace

void AppendRuleStep(TProof& proof, TRuleNumber rule, TRegion& region) {
  region = AppendStep(proof, rule, region,
                      [&](const TGrid& from, TGrid& to) { return RewriteInto(from, rule, region, to); });
}

TRegion AppendRuleStep(TProof& proof, TRuleNumber rule, const TSelectedRegion& selected) {
  return AppendStep(proof, rule, selected.region,
                    [&](const TGrid& from, TGrid& to) { return RewriteInto(from, rule, selected, to); });
}
