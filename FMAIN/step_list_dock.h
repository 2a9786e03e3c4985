#pragma once

#include <QDockWidget>

#include "session/step_marks.h"

class QListView;
class TProof;
class TStepListDelegate;
class TStepListModel;

// The dock beside the drawing that lists every step of the proof with its
// rule, mark and picture. Choosing a row asks for that step; the row of
// the step shown is the one selected.
class TStepListDock : public QDockWidget {
  Q_OBJECT

 public:
  TStepListDock(const TStepMarks& marks, QWidget* parent);

  // The proof's steps from `first` on changed (see TStepListModel).
  void StepsChanged(const TProof& proof, int first);
  void MarksChanged(TMarkSpan span);
  // Selects the row of the step shown, without asking for it.
  void ShowCurrentStep(int step);

 signals:
  void StepChosen(int step);

 private:
  QListView* list_ = nullptr;
  TStepListModel* model_ = nullptr;
  TStepListDelegate* delegate_ = nullptr;
  bool following_ = false;  // the window moves the selection, not the user
};
