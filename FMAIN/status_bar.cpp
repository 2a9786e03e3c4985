// The status bar: which step is shown, the zoom, and what the check of the
// proof's steps says, with a way to the first step that fails.
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "drawing/view_zoom.h"
#include "FMAIN/single_form.h"
#include "session/step_marks.h"

namespace {
// How long a reason for nothing happening stays.
constexpr int kReasonMilliseconds = 5000;

// A proof of one step is "1 step", never "1 steps".
QString StepCountText(int count) {
  return count == 1 ? QStringLiteral("1 step") : QStringLiteral("%1 steps").arg(count);
}
}  // namespace

void TSingleForm::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  stepStatus_ = new QLabel(bar);
  stepStatus_->setObjectName(QStringLiteral("StepStatus"));
  zoomStatus_ = new QLabel(bar);
  zoomStatus_->setObjectName(QStringLiteral("ZoomStatus"));
  zoomStatus_->setToolTip(QStringLiteral("The zoom: 100% draws the term at its smallest readable size"));
  checkStatus_ = new QPushButton(bar);
  checkStatus_->setObjectName(QStringLiteral("CheckStatus"));
  checkStatus_->setFlat(true);
  checkStatus_->setFocusPolicy(Qt::NoFocus);
  bar->addPermanentWidget(checkStatus_);
  bar->addPermanentWidget(zoomStatus_);
  bar->addPermanentWidget(stepStatus_);
  connect(checkStatus_, &QPushButton::clicked, this, [this] { RunCommand([this] { GoToFirstFailingStep(); }); });
  // Every change of the zoom ends in a paint of the drawing.
  view_->Box()->installEventFilter(this);
}

void TSingleForm::UpdateStepStatus() {
  const int last = session_.Proof().StepCount() - 1;
  stepStatus_->setText(QStringLiteral("Step %1, last %2").arg(session_.CurrentIndex()).arg(last));
}

void TSingleForm::UpdateZoomStatus() {
  // A fitted wide term is drawn at a fraction of a pixel per unit, which
  // still has a zoom to show.
  const double percent = view_->DrawnPixelsPerUnit() * 100 / TViewZoom::kReadableUnit;
  QString text;
  if (percent >= 1)
    text = QStringLiteral("%1%").arg(static_cast<int>(percent));
  else if (percent > 0)
    text = QStringLiteral("<1%");
  if (zoomStatus_->text() != text) zoomStatus_->setText(text);
}

void TSingleForm::UpdateCheckStatus() {
  const TStepMarks* marks = session_.Marks();
  firstFailingStep_ = -1;
  const int count = session_.Proof().StepCount();
  if (!marks || !marks->Done() || marks->Count() != count) {
    checkStatus_->setText(QStringLiteral("%1, checking...").arg(StepCountText(count)));
    checkStatus_->setEnabled(false);
    checkStatus_->setToolTip({});
    return;
  }
  for (std::int32_t step = 0; step < marks->Count() && firstFailingStep_ < 0; ++step)
    if (marks->Mark(step).kind == TStepMark::Kind::kFails) firstFailingStep_ = step;
  if (firstFailingStep_ < 0) {
    checkStatus_->setText(QStringLiteral("%1, all hold").arg(StepCountText(count)));
    checkStatus_->setEnabled(false);
    checkStatus_->setToolTip({});
  } else {
    checkStatus_->setText(QStringLiteral("step %1 fails").arg(firstFailingStep_));
    checkStatus_->setEnabled(true);
    checkStatus_->setToolTip(QStringLiteral("Go to the first step that does not follow from the one before"));
  }
}

void TSingleForm::GoToFirstFailingStep() {
  if (firstFailingStep_ >= 0) GoToStep(firstFailingStep_);
}

void TSingleForm::TellWhyNot(const QString& reason) { statusBar()->showMessage(reason, kReasonMilliseconds); }
