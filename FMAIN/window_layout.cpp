// The window's size, place and docks, kept between runs; the first run
// opens at a size that holds the step list beside the drawing.
#include <QDockWidget>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "platform/settings.h"
#include "FMAIN/single_form.h"
#include "FMAIN/step_list_dock.h"

namespace {
// The drawing and the panel below it, without the docks and bars.
constexpr QSize kFirstContentSize(640, 440);
// Of the screen, the first window takes at most this much.
constexpr int kScreenPercent = 90;
}  // namespace

void TSingleForm::RestoreWindowLayout() {
  const QByteArray geometry = Settings::WindowGeometry();
  if (geometry.isEmpty() || !restoreGeometry(geometry)) {
    QSize size = kFirstContentSize;
    size.rwidth() += stepList_->sizeHint().width();
    size.rheight() += toolBar_->sizeHint().height() + statusBar()->sizeHint().height();
    const QRect screen = this->screen()->availableGeometry();
    resize(size.boundedTo(screen.size() * kScreenPercent / 100));
  }
  restoreState(Settings::WindowState());
  // What the View menu shows holds over the remembered state.
  stepList_->setVisible(viewStepList_->isChecked());
  toolBar_->setVisible(viewToolBar_->isChecked());
}

void TSingleForm::RememberWindowLayout() { Settings::SetWindowLayout(saveGeometry(), saveState()); }
