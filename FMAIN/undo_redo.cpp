// Undo and redo of rule applications and deletions, and Delete itself.
#include <QAction>
#include <QFrame>
#include <QPlainTextEdit>
#include <algorithm>

#include "dialogs.h"
#include "rule_catalogue.h"
#include "single_form.h"

namespace {
std::unique_ptr<TStep> PopTop(std::vector<std::unique_ptr<TStep>>& list) {
  auto top = std::move(list.back());
  list.pop_back();
  return top;
}
}  // namespace

void TSingleForm::PushStepCopy(std::vector<std::unique_ptr<TStep>>& list, const TStep& step) {
  list.push_back(step.Clone(step.name));
}

void TSingleForm::ClearUndoList() { undoList_.clear(); }
void TSingleForm::ClearRedoList() { redoList_.clear(); }

void TSingleForm::RestoreStep(TStep& entry) {
  proof_->LastStep()->region = entry.region;
  entry.region.anchorEdge = -1;
  proof_->PushStep(entry.Clone(entry.name));
  StepsChanged(proof_->StepCount() - 1);
  GoToStep(proof_->StepCount() - 1);
}

void TSingleForm::EditUndoClick() {
  if (undoList_.empty()) return;
  if (undoList_.back()->undoCount < 1) {
    if (proof_->StepCount() < 2) return;  // step 0 is never taken back
    // Each record of a chain of k rule steps found together carries -k.
    const int chain = undoList_.back()->undoCount;
    for (int k = 0; k < std::max(1, -chain) && !undoList_.empty() && proof_->StepCount() >= 2; ++k) {
      undoList_.pop_back();
      std::unique_ptr<TStep> removed = proof_->PopStep();
      StepsChanged(proof_->StepCount());
      currentIndex_ = -1;
      GoToStep(proof_->StepCount() - 1);
      removed->region = CurrentStep()->region;
      removed->undoCount = chain;
      PushStepCopy(redoList_, *removed);
    }
  } else {
    for (int k = 1; !undoList_.empty(); ++k) {
      std::unique_ptr<TStep> entry = PopTop(undoList_);
      RestoreStep(*entry);
      const bool last = k >= entry->undoCount;
      redoList_.push_back(std::move(entry));
      if (last) break;
    }
  }
  SetModified(true);
  UpdateUndoMenu();
}

void TSingleForm::EditRedoClick() {
  if (redoList_.empty()) return;
  if (redoList_.back()->undoCount < 1) {
    const int chain = redoList_.back()->undoCount;
    for (int k = 0; k < std::max(1, -chain) && !redoList_.empty(); ++k) {
      std::unique_ptr<TStep> entry = PopTop(redoList_);
      RestoreStep(*entry);
      undoList_.push_back(std::move(entry));
    }
  } else {
    const int n = redoList_.back()->undoCount;
    for (int k = 0; k < n && !redoList_.empty(); ++k) redoList_.pop_back();
    // Step 0 stays, whatever the list says.
    const int count = proof_->StepCount();
    DeleteSteps(std::max(1, count - n), count - 1);
  }
  SetModified(true);
  UpdateUndoMenu();
}

void TSingleForm::DeleteSteps(int first, int last) {
  const int n = last - first + 1;
  if (n < 1) return;
  for (int k = 0; k < n; ++k) {
    std::unique_ptr<TStep> removed = proof_->PopStep();
    removed->undoCount = n;
    removed->region = proof_->LastStep()->region;
    PushStepCopy(undoList_, *removed);
  }
  StepsChanged(proof_->StepCount());
  currentIndex_ = -1;
  GoToStep(proof_->StepCount() - 1);
  UpdateUndoMenu();
  SetModified(true);
  if (first == 1) {
    Ed->setFocus();
    SelectEditorFirstLine();
  } else {
    Panel->setFocus();
  }
}

void TSingleForm::EditDeleteClick() {
  if (!proof_ || proof_->StepCount() < 2) return;
  const int first = currentIndex_ == 0 ? 1 : currentIndex_;
  const int count = proof_->StepCount();
  const QString question =
      QStringLiteral("Are you sure you want to delete steps %1 through to %2?").arg(first).arg(count - 1);
  if (dialogs_.Ask(this, {QStringLiteral("Delete"), question, TButtons::kOkCancel, TMessageIcon::kQuestion}) ==
      TAnswer::kOk)
    DeleteSteps(first, count - 1);
}

void TSingleForm::UpdateUndoMenu() {
  const auto caption = [](const char* verb, const std::vector<std::unique_ptr<TStep>>& list) {
    if (list.empty()) return QString::fromLatin1(verb);
    if (list.back()->undoCount >= 1) return QString::fromLatin1(verb) + QStringLiteral(" delete");
    QString name = QString::fromStdString(RuleName(list.back()->rule));
    name.replace(u'&', QStringLiteral("&&"));
    return QString::fromLatin1(verb) + u' ' + name;
  };
  editUndo_->setText(caption("Undo", undoList_));
  editUndo_->setEnabled(!undoList_.empty());
  editRedo_->setText(caption("Redo", redoList_));
  editRedo_->setEnabled(!redoList_.empty());
  editDelete_->setEnabled(proof_ && proof_->StepCount() > 1);
}
