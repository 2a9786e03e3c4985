// Undo and redo of appended and deleted steps, and Delete itself.
#include <algorithm>

#include "session/proof_session.h"

// The steps go back at the end, in order; the step before each gets back
// the region the step was made from, and the last shows no selection.
void TProofSession::RestoreSteps(THistoryEntry& entry) {
  for (std::unique_ptr<TStep>& step : entry.steps) {
    proof_->LastStep()->region = step->region;
    step->region.anchorEdge = -1;
    proof_->PushStep(std::move(step));
  }
  entry.steps.clear();
}

TStepEdit TProofSession::Undo() {
  const THistoryEntry* top = history_.UndoTop();
  if (!top) return {};
  const std::int32_t countBefore = proof_->StepCount();
  if (top->kind == THistoryEntry::Kind::kAppended) {
    if (countBefore < 2) return {};  // step 0 is never taken back
    THistoryEntry entry = history_.PopUndo();
    // Taken back as they are now, typing and all, each holding the region
    // of the step before it.
    std::vector<std::unique_ptr<TStep>> removed;
    for (std::int32_t k = 0; k < std::max(1, entry.count) && proof_->StepCount() >= 2; ++k) {
      removed.push_back(proof_->PopStep());
      removed.back()->region = proof_->LastStep()->region;
    }
    std::reverse(removed.begin(), removed.end());
    entry.steps = std::move(removed);
    history_.PushRedo(std::move(entry));
    TellStepsChanged(proof_->StepCount());
  } else {
    THistoryEntry entry = history_.PopUndo();
    RestoreSteps(entry);
    history_.PushRedo(std::move(entry));
    TellStepsChanged(countBefore);
  }
  ShowLastStep();
  ModifiedFromHistory();
  TellHistoryChanged();
  return {true, -1};
}

TStepEdit TProofSession::Redo() {
  if (!history_.RedoTop()) return {};
  TStepEdit edit{true, -1};
  THistoryEntry entry = history_.PopRedo();
  if (entry.kind == THistoryEntry::Kind::kAppended) {
    const std::int32_t countBefore = proof_->StepCount();
    RestoreSteps(entry);
    history_.PushUndo(std::move(entry));
    TellStepsChanged(countBefore);
    ShowLastStep();
  } else {
    // Step 0 stays, whatever the entry says.
    const std::int32_t count = proof_->StepCount();
    const std::int32_t first = std::max(1, count - entry.count);
    THistoryEntry deleted = DeleteSteps(first, count - 1);
    if (deleted.count > 0) {
      edit.deletedFrom = first;
      deleted.serial = entry.serial;
      history_.PushUndo(std::move(deleted));
    }
  }
  ModifiedFromHistory();
  TellHistoryChanged();
  return edit;
}

std::int32_t TProofSession::FirstStepToDelete() const {
  if (proof_->StepCount() < 2) return -1;
  return currentIndex_ == 0 ? 1 : currentIndex_;
}

TStepEdit TProofSession::DeleteFrom(std::int32_t first) {
  if (first < 1) return {};
  THistoryEntry deleted = DeleteSteps(first, proof_->StepCount() - 1);
  if (deleted.count < 1) return {};
  history_.ForgetDerivations();
  history_.Push(std::move(deleted));
  SetModifiedFlag(true);
  TellHistoryChanged();
  return {true, first};
}

// Each removed step keeps the region of the step before it, which Undo
// gives back to that step.
THistoryEntry TProofSession::DeleteSteps(std::int32_t first, std::int32_t last) {
  THistoryEntry entry{THistoryEntry::Kind::kDeleted, last - first + 1, {}, {}, 0};
  if (entry.count < 1) return {THistoryEntry::Kind::kDeleted, 0, {}, {}, 0};
  for (std::int32_t k = 0; k < entry.count; ++k) {
    entry.steps.push_back(proof_->PopStep());
    entry.steps.back()->region = proof_->LastStep()->region;
  }
  std::reverse(entry.steps.begin(), entry.steps.end());
  TellStepsChanged(first);
  ShowLastStep();
  return entry;
}
