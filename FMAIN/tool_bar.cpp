// The tool bar: the most used commands of the menus, the same actions, so
// that a command is enabled, keyed and run alike from either.
#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "platform/settings.h"
#include "FMAIN/single_form.h"

void TSingleForm::AddToolBarEntry(QMenu* view) {
  toolBar_ = new QToolBar(QStringLiteral("Tool Bar"), this);
  toolBar_->setObjectName(QStringLiteral("ToolBar"));
  toolBar_->setMovable(false);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolBar_->addActions({fileNew_, fileOpen_, fileSave_});
  toolBar_->addSeparator();
  // The menu captions name what would be undone, which would widen the
  // buttons with every step; the buttons keep their short word and show the
  // caption as a tooltip.
  editUndo_->setIconText(QStringLiteral("Undo"));
  editRedo_->setIconText(QStringLiteral("Redo"));
  toolBar_->addActions({editUndo_, editRedo_});
  toolBar_->addSeparator();
  toolBar_->addActions({viewZoomIn_, viewZoomOut_, viewFitWidth_});
  toolBar_->addSeparator();
  toolBar_->addActions({editFindSteps_, fileExport_});
  addToolBar(Qt::TopToolBarArea, toolBar_);

  viewToolBar_ = view->addAction(QStringLiteral("&Tool Bar"));
  viewToolBar_->setObjectName(QStringLiteral("ViewToolBar"));
  viewToolBar_->setCheckable(true);
  viewToolBar_->setChecked(Settings::ToolBarShown());
  toolBar_->setVisible(viewToolBar_->isChecked());
  connect(viewToolBar_, &QAction::toggled, this, [this](bool shown) {
    toolBar_->setVisible(shown);
    Settings::SetToolBarShown(shown);
  });
}

// Find Steps, like the rule menu, works only at the last step; the tool bar
// shows that as the Edit menu does.
void TSingleForm::UpdateToolBar() { editFindSteps_->setEnabled(session_.AtLastStep()); }
