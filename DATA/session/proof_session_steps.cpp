// Steps added at the end: a rule applied to the selection, or a chain of
// rule steps found together; and what a shown step changed.
#include "session/proof_session.h"

#include "model/model_events.h"
#include "rules/proof_check.h"
#include "rules/rule_applicability.h"
#include "rules/rule_step.h"
#include "rules/step_changes.h"

const TVec& TProofSession::OfferedRules() const {
  if (!offered_) {
    offered_.emplace();
    if (atLastStep_) ApplicableRulesOfSelection(*CurrentStep()->grid, *offered_, selected_);
  }
  return *offered_;
}

// The step keeps the region its rule left: the step marks and Show Changes
// then know the step follows without running the rule again. A step by
// hand is only a copy, which they compare cell by cell.
void TProofSession::AppendRuleStep(TRuleNumber rule, const TSelectedRegion& selected) {
  const TRegion left = ::AppendRuleStep(*proof_, rule, selected);
  ++work_.rulesRun;
  if (rule != kManualRule) proof_->LastStep()->regionRuleLeft = left;
}

bool TProofSession::ApplyRule(TRuleNumber rule) {
  if (!atLastStep_ || !RuleIsAmong(OfferedRules(), rule)) return false;
  const std::int32_t added = proof_->StepCount();
  // The rewrite takes the selection as it was traced for the offers.
  const TRegion region = CurrentRegion();
  AppendRuleStep(rule, selected_.region == region ? selected_ : Traced(*CurrentStep()->grid, region));
  history_.ForgetDerivations();
  history_.Push({THistoryEntry::Kind::kAppended, 1, {rule}, {}, 0});
  ModifiedFromHistory();
  TellStepsChanged(added);
  ShowStep(added);
  TellHistoryChanged();
  return true;
}

void TProofSession::AppendChain(const std::vector<TRuleStep>& steps) {
  if (steps.empty()) return;
  const std::int32_t first = proof_->StepCount();
  THistoryEntry entry{THistoryEntry::Kind::kAppended, static_cast<std::int32_t>(steps.size()), {}, {}, 0};
  for (const TRuleStep& step : steps) {
    AppendRuleStep(step.rule, TSelectedRegion::Of(*proof_->LastStep()->grid, step.region));
    entry.rules.push_back(step.rule);
  }
  history_.ForgetDerivations();
  history_.Push(std::move(entry));
  ModifiedFromHistory();
  TellStepsChanged(first);
  ShowLastStep();
  TellHistoryChanged();
}

// A region stored in a file may not fit its term: that shows as nothing
// traced, without the model's beeps and messages.
std::string TProofSession::ShownStepWiresProblem() const {
  const TStep* step = CurrentStep();
  return step ? ArityProblem(proof_->Step(currentIndex_ - 1), *step) : std::string();
}

std::optional<TSelection> TProofSession::ShownStepChanges() {
  const TStep* previous = proof_->Step(currentIndex_ - 1);
  const TStep* step = CurrentStep();
  if (!previous || !step) return std::nullopt;
  const TQuietModelEvents quiet;
  if (!step->regionRuleLeft) {
    if (step->rule != kManualRule) ++work_.rulesRun;
    return ChangedCells(*previous, *step);
  }
  // The selection shown with a new step is the region its rule left.
  const TRegion& left = *step->regionRuleLeft;
  const TSelectedRegion traced = selected_.region == left && selected_.traced ? selected_ : Traced(*step->grid, left);
  if (traced.traced && SelectionHoldsCells(*step->grid, left, *traced.traced)) return traced.traced;
  return DifferingCells(*previous->grid, *step->grid);
}
