// The View menu's entries for the drawing: Show Changes and the zoom.
#include <QAction>
#include <QMenu>

#include "FMAIN/single_form.h"

namespace {
QAction* AddZoomEntry(QMenu* menu, const QString& caption, const char* name, QList<QKeySequence> keys) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  // The first key in the list is the primary one, which the menu shows beside the caption.
  action->setShortcuts(keys);
  return action;
}
}  // namespace

void TSingleForm::BuildChangesEntry(QMenu* view) {
  viewChanges_ = view->addAction(QStringLiteral("Show &Changes"));
  viewChanges_->setObjectName(QStringLiteral("ViewChanges"));
  viewChanges_->setCheckable(true);
  // Set before the command is connected, so that taking over the view's state while building the
  // menu does not run the command.
  viewChanges_->setChecked(view_->ShowsChanges());
  ConnectCommand(viewChanges_, [this] { view_->ViewChangesClick(viewChanges_->isChecked()); });
}

void TSingleForm::BuildZoomMenu(QMenu* view) {
  view->addSeparator();
  // Both keys zoom in, since on many keyboards plus is the shifted equals key. AddToolBarEntry
  // puts this action, Zoom Out and Fit Width on the tool bar, so this menu has to be built before
  // it.
  viewZoomIn_ = AddZoomEntry(view, QStringLiteral("Zoom &In"), "ViewZoomIn",
                             {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
  viewZoomOut_ = AddZoomEntry(view, QStringLiteral("Zoom &Out"), "ViewZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  viewFitWidth_ = AddZoomEntry(view, QStringLiteral("&Fit Width"), "ViewFitWidth", {QKeySequence(Qt::CTRL | Qt::Key_0)});
  viewActualSize_ =
      AddZoomEntry(view, QStringLiteral("&Actual Size"), "ViewActualSize", {QKeySequence(Qt::CTRL | Qt::Key_9)});
  // The view is looked up through `this` when the command runs, not when the menu is built.
  ConnectCommand(viewZoomIn_, [this] { view_->ViewZoomInClick(); });
  ConnectCommand(viewZoomOut_, [this] { view_->ViewZoomOutClick(); });
  ConnectCommand(viewFitWidth_, [this] { view_->ViewFitWidthClick(); });
  ConnectCommand(viewActualSize_, [this] { view_->ViewActualSizeClick(); });
}
