#include "FMAIN/step_list_dock.h"

#include <QListView>

#include "FMAIN/step_list_delegate.h"
#include "FMAIN/step_list_model.h"
#include "FMAIN/step_list_view.h"

namespace {
constexpr int kListWidth = 200;
}  // namespace

TStepListDock::TStepListDock(const TStepMarks& marks, QWidget* parent)
    : QDockWidget(QStringLiteral("Steps"), parent) {
  setObjectName(QStringLiteral("StepListDock"));
  // Hidden and shown from the View menu only, where the choice is remembered.
  setFeatures(QDockWidget::DockWidgetMovable);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

  model_ = new TStepListModel(marks, this);
  delegate_ = new TStepListDelegate(*model_, this);
  list_ = new TStepListView(this);
  list_->setObjectName(QStringLiteral("StepList"));
  list_->setModel(model_);
  list_->setItemDelegate(delegate_);
  // Every row is as high as the next, so a long proof is never measured row by row.
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setMinimumWidth(kListWidth);
  setWidget(list_);

  connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& now) {
            if (!following_ && now.isValid()) emit StepChosen(now.row());
          });
}

void TStepListDock::StepsChanged(const TProof& proof, int first) {
  // Rows that go or come move the current row; that is no choice of the user.
  following_ = true;
  model_->StepsChanged(proof, first);
  following_ = false;
  delegate_->ForgetFrom(first);
}

void TStepListDock::MarksChanged(TMarkSpan span) { model_->MarksChanged(span); }

void TStepListDock::ShowCurrentStep(int step) {
  const QModelIndex row = model_->index(step);
  following_ = true;
  list_->setCurrentIndex(row);
  following_ = false;
  list_->scrollTo(row);
}
