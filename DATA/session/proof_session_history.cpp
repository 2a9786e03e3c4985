// Undo and redo of rule steps and deletions, and Delete itself. An undo
// record of a rule step carries 0, or -k for each of a chain of k steps
// found together; each record of a deletion of n steps carries n.
#include <algorithm>

#include "session/proof_session.h"

namespace {
std::unique_ptr<TStep> PopTop(std::vector<std::unique_ptr<TStep>>& list) {
  auto top = std::move(list.back());
  list.pop_back();
  return top;
}
}  // namespace

// The step before the entry gets back the region the entry was made from.
void TProofSession::RestoreStep(TStep& entry) {
  proof_->LastStep()->region = entry.region;
  entry.region.anchorEdge = -1;
  proof_->PushStep(entry.Clone());
}

TStepEdit TProofSession::Undo() {
  if (undoList_.empty()) return {};
  const std::int32_t countBefore = proof_->StepCount();
  if (undoList_.back()->undoCount < 1) {
    if (countBefore < 2) return {};  // step 0 is never taken back
    const std::int32_t chain = undoList_.back()->undoCount;
    for (std::int32_t k = 0; k < std::max(1, -chain) && !undoList_.empty() && proof_->StepCount() >= 2; ++k) {
      undoList_.pop_back();
      std::unique_ptr<TStep> removed = proof_->PopStep();
      removed->region = proof_->LastStep()->region;
      removed->undoCount = chain;
      redoList_.push_back(std::move(removed));
    }
    TellStepsChanged(proof_->StepCount());
  } else {
    for (std::int32_t k = 1; !undoList_.empty(); ++k) {
      std::unique_ptr<TStep> entry = PopTop(undoList_);
      RestoreStep(*entry);
      const bool last = k >= entry->undoCount;
      redoList_.push_back(std::move(entry));
      if (last) break;
    }
    TellStepsChanged(countBefore);
  }
  ShowLastStep();
  SetModified(true);
  return {true, -1};
}

TStepEdit TProofSession::Redo() {
  if (redoList_.empty()) return {};
  TStepEdit edit{true, -1};
  if (redoList_.back()->undoCount < 1) {
    const std::int32_t countBefore = proof_->StepCount();
    const std::int32_t chain = redoList_.back()->undoCount;
    for (std::int32_t k = 0; k < std::max(1, -chain) && !redoList_.empty(); ++k) {
      std::unique_ptr<TStep> entry = PopTop(redoList_);
      RestoreStep(*entry);
      undoList_.push_back(std::move(entry));
    }
    TellStepsChanged(countBefore);
    ShowLastStep();
  } else {
    const std::int32_t n = redoList_.back()->undoCount;
    for (std::int32_t k = 0; k < n && !redoList_.empty(); ++k) redoList_.pop_back();
    // Step 0 stays, whatever the list says.
    const std::int32_t count = proof_->StepCount();
    edit.deletedFrom = DeleteSteps(std::max(1, count - n), count - 1).deletedFrom;
  }
  SetModified(true);
  return edit;
}

std::int32_t TProofSession::FirstStepToDelete() const {
  if (proof_->StepCount() < 2) return -1;
  return currentIndex_ == 0 ? 1 : currentIndex_;
}

TStepEdit TProofSession::DeleteFrom(std::int32_t first) {
  if (first < 1) return {};
  return DeleteSteps(first, proof_->StepCount() - 1);
}

TStepEdit TProofSession::DeleteSteps(std::int32_t first, std::int32_t last) {
  const std::int32_t n = last - first + 1;
  if (n < 1) return {};
  for (std::int32_t k = 0; k < n; ++k) {
    std::unique_ptr<TStep> removed = proof_->PopStep();
    removed->undoCount = n;
    removed->region = proof_->LastStep()->region;
    undoList_.push_back(std::move(removed));
  }
  TellStepsChanged(first);
  ShowLastStep();
  SetModified(true);
  return {true, first};
}
