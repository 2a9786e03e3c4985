// View > Rules: the dock of the rules, shown and hidden from the View menu;
// where it is and whether it shows is kept with the window's layout.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "FMAIN/filter_list.h"
#include "FMAIN/rules_dock.h"
#include "FMAIN/single_form.h"

void TSingleForm::AddRulesDockEntry(QMenu* view) {
  rulesDock_ = new TRulesDock(this);
  rulesDock_->SetEntries(CatalogueEquations());
  addDockWidget(Qt::RightDockWidgetArea, rulesDock_);
  rulesDock_->hide();
  connect(rulesDock_, &TRulesDock::FileChosen, this,
          [this](const QString& path) { RunCommand([&] { OpenEquationFile(path); }); });

  viewRules_ = rulesDock_->toggleViewAction();
  viewRules_->setText(QStringLiteral("&Rules"));
  viewRules_->setObjectName(QStringLiteral("ViewRules"));
  view->addAction(viewRules_);
  connect(viewRules_, &QAction::triggered, this, [this](bool shown) {
    if (shown) rulesDock_->List().FilterBox()->setFocus();
  });
}

void TSingleForm::OpenEquationFile(const QString& path) {
  if (QueryCloseDocument()) LoadFile(path);
}
