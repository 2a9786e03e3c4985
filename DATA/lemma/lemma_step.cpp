/*
 * Applies a lemma to the last term of a proof and appends the outcome as the new last step. The
 * rewrite is worked out first and the proof is touched only once it has succeeded, which is why a
 * failed match changes nothing.
 */
#include "lemma/lemma_step.h"

#include <memory>

#include "lemma/lemma_match.h"
#include "lemma/lemma_reference.h"
#include "rules/rule_catalogue.h"

std::optional<TRegion> AppendLemmaStep(TProof& proof, const TLemma& lemma, bool reversed,
                                       const TSelectedRegion& selected, std::string* problem) {
  TStep* source = proof.LastStep();
  if (!source) return std::nullopt;
  TLemmaRewrite rewrite = RewriteByLemma(*source->grid, selected, lemma, reversed);
  if (!rewrite.result) {
    if (problem) *problem = rewrite.problem;
    return std::nullopt;
  }
  source->region = selected.region;
  source->key = RuleKeepsSourceShown(kManualRule);
  auto step = std::make_unique<TStep>();
  step->number = source->number + 1;
  step->key = true;
  step->rule = kManualRule;
  step->comment = LemmaStepComment({lemma.name, reversed, lemma.hash});
  *step->grid = std::move(rewrite.result->term);
  step->region = rewrite.result->region;
  // Copied out now, because the next line gives the step away.
  const TRegion left = step->region;
  proof.PushStep(std::move(step));
  return left;
}
