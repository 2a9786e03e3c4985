// Steps added at the end: a rule applied to the selection, or a chain of
// rule steps found together.
#include "session/proof_session.h"

#include "rules/rule_step.h"

void TProofSession::PushUndoRecord(TRuleNumber rule, const TRegion& region, std::int32_t undoCount) {
  auto entry = std::make_unique<TStep>();
  entry->rule = rule;
  entry->region = region;
  entry->undoCount = undoCount;
  undoList_.push_back(std::move(entry));
}

bool TProofSession::ApplyRule(TRuleNumber rule) {
  if (!atLastStep_) return false;
  const std::int32_t added = proof_->StepCount();
  TRegion region = CurrentRegion();
  AppendRuleStep(*proof_, rule, region);
  PushUndoRecord(rule, region, 0);
  SetModified(true);
  TellStepsChanged(added);
  ShowStep(added);
  return true;
}

void TProofSession::AppendChain(const std::vector<TRuleStep>& steps) {
  if (steps.empty()) return;
  const std::int32_t first = proof_->StepCount();
  // The chain's records carry its length, so that Undo and Redo take it whole.
  const std::int32_t chain = steps.size() > 1 ? -static_cast<std::int32_t>(steps.size()) : 0;
  for (const TRuleStep& step : steps) {
    TRegion region = step.region;
    AppendRuleStep(*proof_, step.rule, region);
    PushUndoRecord(step.rule, region, chain);
  }
  SetModified(true);
  TellStepsChanged(first);
  ShowLastStep();
}
