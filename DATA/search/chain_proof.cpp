#include "search/chain_proof.h"

std::unique_ptr<TProof> ChainProof(const TGrid& start, const std::vector<TRuleStep>& steps) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->CopyFrom(start);
  for (const TRuleStep& step : steps) {
    TRegion region = step.region;
    AppendRuleStep(*proof, step.rule, region);
  }
  return proof;
}
