#include "FMAIN/rules_dock.h"

#include <QLineEdit>
#include <QListView>

#include "FMAIN/equation_delegate.h"
#include "FMAIN/equation_list_model.h"
#include "FMAIN/filter_list.h"

namespace {
constexpr int kDockWidth = 320;
}  // namespace

TRulesDock::TRulesDock(QWidget* parent) : QDockWidget(QStringLiteral("Rules"), parent) {
  setObjectName(QStringLiteral("RulesDock"));
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  model_ = new TEquationListModel(this);
  delegate_ = new TEquationDelegate(*model_, this);
  list_ = new TFilterList(this);
  list_->setObjectName(QStringLiteral("RulesList"));
  list_->SetRows(model_);
  list_->List()->setItemDelegate(delegate_);
  // Every row is as high as the next, so the list is never measured row by row.
  list_->List()->setUniformItemSizes(true);
  list_->setMinimumWidth(kDockWidth);
  setWidget(list_);
  connect(list_, &TFilterList::RowChosen, this, [this](int row) {
    const TEquationEntry* entry = model_->EntryAt(row);
    if (entry && !entry->file.isEmpty()) emit FileChosen(entry->file);
  });
  connect(list_, &TFilterList::Dismissed, this, [this] { list_->FilterBox()->clear(); });
}

void TRulesDock::SetEntries(std::vector<TEquationEntry> entries) {
  // The list may be read again while the user types: the words stay.
  const QString typed = list_->FilterBox()->text();
  delegate_->Forget();
  model_->SetEntries(std::move(entries));
  list_->Restart();
  list_->FilterBox()->setText(typed);
}
