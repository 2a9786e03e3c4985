// The document as a whole: new and close, and the shown step.
#include "session/proof_session.h"

#include "model/model_events.h"
#include "session/proof_of_term.h"
#include "rules/rule_applicability.h"

TProofSession::TProofSession(TProofSessionObserver* observer)
    : observer_(observer), proof_(std::make_unique<TProof>()) {}

TProofSession::~TProofSession() = default;

void TProofSession::SetModified(bool modified) {
  if (modified)
    history_.LoseCleanMark();
  else
    history_.MarkClean();
  SetModifiedFlag(modified);
}

void TProofSession::ChangedBesideHistory() {
  history_.LoseCleanMark();
  history_.ForgetDerivations();
  SetModifiedFlag(true);
}

void TProofSession::SetModifiedFlag(bool modified) {
  const bool changed = modified != modified_;
  modified_ = modified;
  if (changed && observer_) observer_->ModifiedChanged(modified);
}

void TProofSession::KeepStepMarks(TStepMarks::TReadyCall ready) {
  marks_ = std::make_unique<TStepMarks>(std::move(ready));
  marks_->SetLemmaPlaces({fileName_, lemmaFolders_});
  marks_->StepsChanged(*proof_, 0);
}

void TProofSession::TellStepsChanged(std::int32_t first) const {
  if (marks_) marks_->StepsChanged(*proof_, first);
  if (observer_) observer_->StepsChanged(first);
}

void TProofSession::TellHistoryChanged() const {
  if (observer_) observer_->HistoryChanged();
}

void TProofSession::ReplaceProof(std::unique_ptr<TProof> proof) {
  // The selection belongs to the grid that is going.
  selected_ = {};
  offered_.reset();
  offeredLemmas_.reset();
  points_.anchor.column = -1;
  proof_ = std::move(proof);
  currentIndex_ = -1;
}

void TProofSession::ClearHistory() { history_.Clear(); }

void TProofSession::New(std::string_view term) { StartNew(ProofOfTerm(term)); }

void TProofSession::New(const TGrid& term) {
  auto proof = std::make_unique<TProof>();
  *proof->Step(0)->grid = term;
  StartNew(std::move(proof));
}

void TProofSession::StartNew(std::unique_ptr<TProof> proof) {
  ClearHistory();
  // New leaves the modified flag as it was; the fresh state is then no
  // saved one to come back to.
  if (modified_) history_.LoseCleanMark();
  NameFile({}, {});
  readOnly_ = false;
  ReplaceProof(std::move(proof));
  TellStepsChanged(0);
  ShowStep(0);
  TellHistoryChanged();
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
  TellHistoryChanged();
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
// shows as no selection, without the model's beeps and messages. The
// points are read off the traced cells: the far column's span ends where
// the region's lower edge meets it.
void TProofSession::ShowStepRegion(const TStep& step) {
  TSelectionPoints points = points_;
  points.anchor.column = -1;
  if (step.region.IsNone()) return Select(points, {});
  const TQuietModelEvents quiet;
  TSelectedRegion selected = Traced(*step.grid, step.region);
  if (!selected.traced || !SelectionHoldsCells(*step.grid, step.region, *selected.traced)) return Select(points, {});
  const TRegion& r = step.region;
  const std::int32_t anchorColumn = r.Rightwards() ? r.anchorEdge : r.anchorEdge - 1;
  const std::int32_t farColumn = r.Rightwards() ? r.farEdge - 1 : r.farEdge;
  points.anchor = {anchorColumn, r.firstCell};
  points.vertical = {anchorColumn, r.endCell - 1};
  points.horizontal = {farColumn, SpanEnd(selected.traced->SpanOf(farColumn)) - 1};
  Select(points, std::move(selected));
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
  ChangedBesideHistory();
  ClearSelection();
  step->comment = std::move(comment);
  TellStepsChanged(currentIndex_);
  return true;
}

void TProofSession::SetKeyStep(bool key) {
  TStep* step = CurrentStep();
  if (!step) return;
  step->key = key;
  history_.LoseCleanMark();
  SetModifiedFlag(true);
}

TProofSession::TWork TProofSession::Work() const {
  TWork work = work_;
  if (marks_) work.rulesRun += marks_->RulesRun();
  return work;
}
