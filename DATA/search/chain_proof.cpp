/*
 * Replays rule steps from a start term into a proof, and checks a proof by re-deriving each later
 * step from the one before it.
 */
#include "search/chain_proof.h"

#include "rules/proof_check.h"
#include "rules/rule_catalogue.h"

std::unique_ptr<TProof> ChainProof(const TGrid& start, const std::vector<TRuleStep>& steps) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->CopyFrom(start);
  for (const TRuleStep& step : steps) {
    TRegion region = step.region;
    AppendRuleStep(*proof, step.rule, region);
  }
  return proof;
}

bool EveryStepRederives(const TProof& proof) {
  // A proof holding only the start passes, as there is nothing to re-derive.
  for (std::int32_t i = 1; i < proof.StepCount(); ++i) {
    const TStep& step = *proof.Step(i);
    if (step.rule == kManualRule || !RederivationProblem(*proof.Step(i - 1), i - 1, step).empty()) return false;
  }
  return true;
}
