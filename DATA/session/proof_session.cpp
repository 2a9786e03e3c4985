// The document as a whole: new, close, load and save, and the shown step.
#include "proof_session.h"

#include "model_events.h"
#include "rule_applicability.h"

namespace {
// A proof of one step whose term is the given text.
std::unique_ptr<TProof> ProofOfTerm(std::string_view term) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(term);
  return proof;
}
}  // namespace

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
  fileName_.clear();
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
  fileName_.clear();
  readOnly_ = false;
}

TSessionLoad TProofSession::Load(const std::string& path) {
  TSessionLoad load;
  auto loaded = std::make_unique<TProof>();
  bool whole = false;
  {
    // Labels that do not fit are told once, by the caller.
    const TQuietModelEvents quiet;
    whole = loaded->LoadFromFile(path, load.report);
  }
  using TProblem = TLoadReport::Problem;
  if (load.report.problem == TProblem::kCannotOpen || load.report.problem == TProblem::kNotRegularFile) return load;
  load.stepsRead = loaded->StepCount();
  // A blank file reads as no steps; a document always has one.
  if (whole) {
    load.outcome = TSessionLoad::Outcome::kWhole;
    load.blank = load.report.byteCount == 0;
  } else {
    load.outcome = TSessionLoad::Outcome::kPart;
    load.blank = load.stepsRead == 0;
  }
  if (loaded->StepCount() == 0) loaded = ProofOfTerm({});
  ReplaceProof(std::move(loaded));
  fileName_ = whole ? path : std::string();
  // A file the user may not write still opens; Save then needs a name.
  readOnly_ = !fileName_.empty() && IsReadOnlyFile(fileName_);
  ClearHistory();
  TellStepsChanged(0);
  ShowStep(0);
  SetModified(false);
  return load;
}

TWriteResult TProofSession::Save() {
  if (SaveNeedsName()) {
    TWriteResult refused;
    refused.reason = fileName_.empty() ? "the proof has no file name yet" : "the file may not be written";
    return refused;
  }
  return SaveAs(fileName_);
}

TWriteResult TProofSession::SaveAs(const std::string& path) {
  TWriteResult written;
  if (!proof_->SaveToFile(path, written)) return written;
  fileName_ = path;
  readOnly_ = false;
  SetModified(false);
  return written;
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
  step->grid->Parse(term);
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
