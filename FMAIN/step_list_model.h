#pragma once

#include <QAbstractListModel>

#include "session/step_marks.h"

class TProof;
class TStep;

// The steps of the proof as rows of the step list: each row's number,
// the rule that made the step (or the comment of a hand-made step), and
// its mark, with why a failing step fails as its tooltip.
class TStepListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    kMarkRole = Qt::UserRole,  // the TStepMark::Kind, as an int
    kNumberRole,               // "12."
  };

  TStepListModel(const TStepMarks& marks, QObject* parent);

  // The proof's steps from `first` on changed, or some went from its end;
  // another proof is shown whole again.
  void StepsChanged(const TProof& proof, int first);
  // The marks of these steps became known.
  void MarksChanged(TMarkSpan span);
  // The step of a row with its term read, for its picture.
  const TStep* StepAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QString Caption(const TStep& step) const;
  QString ToolTip(int row) const;
  // Unknown for a row the marks have not reached.
  TStepMark MarkAt(int row) const;

  const TStepMarks& marks_;
  const TProof* proof_ = nullptr;
  int rows_ = 0;
};
