// The document as a whole: new and close, and the shown step.
#include "session/proof_session.h"

#include "model/model_events.h"
#include "session/proof_of_term.h"
#include "rules/rule_applicability.h"

TProofSession::TProofSession(TProofSessionObserver* observer)
    : observer_(observer), proof_(std::make_unique<TProof>()) {}

TProofSession::~TProofSession() = default;

void TProofSession::SetModified(bool modified) {
  const bool changed = modified != modified_;
  modified_ = modified;
  if (changed && observer_) observer_->ModifiedChanged(modified);
}

void TProofSession::KeepStepMarks(TStepMarks::TReadyCall ready) {
  marks_ = std::make_unique<TStepMarks>(std::move(ready));
  marks_->StepsChanged(*proof_, 0);
}

void TProofSession::TellStepsChanged(std::int32_t first) const {
  if (marks_) marks_->StepsChanged(*proof_, first);
  if (observer_) observer_->StepsChanged(first);
}

void TProofSession::ReplaceProof(std::unique_ptr<TProof> proof) {
  // The selection belongs to the grid that is going.
  selection_.reset();
  points_.anchor.column = -1;
  proof_ = std::move(proof);
  currentIndex_ = -1;
}

void TProofSession::ClearHistory() {
  undoList_.clear();
  redoList_.clear();
}

void TProofSession::New(std::string_view term) {
  ClearHistory();
  NameFile({}, {});
  readOnly_ = false;
  ReplaceProof(ProofOfTerm(term));
  TellStepsChanged(0);
  ShowStep(0);
}

void TProofSession::Close() {
  // The undo entries belong to the proof that goes; on the empty one left
  // behind they would undo or redo steps it never had.
  ClearHistory();
  ReplaceProof(std::make_unique<TProof>());
  TellStepsChanged(0);
  ShowStep(0);
  SetModified(false);
  NameFile({}, {});
  readOnly_ = false;
}

bool TProofSession::GoToStep(std::int32_t index) {
  if (index < 0 || index >= proof_->StepCount() || index == currentIndex_) return false;
  ShowStep(index);
  return true;
}

void TProofSession::ShowStep(std::int32_t index) {
  atLastStep_ = index == proof_->StepCount() - 1;
  currentIndex_ = index;
  ShowStepRegion(*proof_->Step(index));
  if (observer_) observer_->CurrentStepChanged(index);
}

// A stored region comes from a file and may not fit the term; it then
// shows as no selection, without the model's beeps and messages.
void TProofSession::ShowStepRegion(const TStep& step) {
  const TQuietModelEvents quiet;
  const bool fits = step.region.IsNone() || RegionSelectsCells(*step.grid, step.region);
  TSelectionPoints points = points_;
  if (!fits || !step.grid->PointsFromRegion(step.region, points.anchor, points.vertical, points.horizontal))
    points.anchor.column = -1;
  SetSelection(points, false);
}

bool TProofSession::StepIsEditable(std::int32_t index) const {
  const TStep* next = proof_->Step(index + 1);
  if (next) return next->rule == kManualRule;
  const TStep* step = proof_->Step(index);
  return index == 0 || (step && step->rule == kManualRule);
}

bool TProofSession::EditTerm(std::string_view term, std::string comment) {
  TStep* step = CurrentStep();
  if (!step || !StepIsEditable(currentIndex_)) return false;
  // Read aside first: where memory runs out, the step keeps its term.
  auto typed = std::make_unique<TGrid>();
  typed->Parse(term);
  step->grid = std::move(typed);
  SetModified(true);
  ClearSelection();
  step->comment = std::move(comment);
  TellStepsChanged(currentIndex_);
  return true;
}

void TProofSession::SetKeyStep(bool key) {
  TStep* step = CurrentStep();
  if (!step) return;
  step->key = key;
  SetModified(true);
}
