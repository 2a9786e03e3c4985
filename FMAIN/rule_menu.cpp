// The rule menu of a right click: the rules that apply to the selection,
// and a chosen rule applied as a new step.
#include <QAction>
#include <QMenu>

#include "rules/rule_catalogue.h"
#include "FMAIN/single_form.h"

void TSingleForm::BuildRuleMenu() {
  PopMen->clear();
  if (!session_.AtLastStep()) return;
  const TVec& rules = session_.OfferedRules();
  bool pending = false;
  for (std::int32_t i = 0; i < rules.Count(); ++i) {
    const auto rule = static_cast<TRuleNumber>(rules.Get(i));
    const std::string name = RuleName(rule);
    if (rule == kSeparatorRule) {
      pending = true;
      continue;
    }
    if (pending) {
      PopMen->addSeparator();
      pending = false;
    }
    // The caption is the rule's name as it reads: no accelerators.
    QString caption = QString::fromStdString(name);
    caption.replace(u'&', QStringLiteral("&&"));
    QAction* entry = PopMen->addAction(caption);
    entry->setData(static_cast<int>(rule));
    ConnectCommand(entry, [this, rule] { RuleItemClick(rule); });
  }
}

void TSingleForm::ShowRuleMenu(QPoint global) {
  BuildRuleMenu();
  if (!PopMen->isEmpty()) PopMen->popup(global);
}

bool TSingleForm::RuleMenuOpen() const { return PopMen->isVisible(); }

void TSingleForm::RuleMenuRequested(QPoint global) { ShowRuleMenu(global); }

void TSingleForm::RuleItemClick(TRuleNumber rule) {
  session_.ApplyRule(rule);
}
