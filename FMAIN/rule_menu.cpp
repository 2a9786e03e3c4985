// The rule menu of a right click: the rules that apply to the selection,
// and a chosen rule applied as a new step.
#include <QAction>
#include <QMenu>

#include "FMAIN/single_form.h"
#include "rules/rule_catalogue.h"
#include "session/rule_menu_entries.h"

void TSingleForm::BuildRuleMenu() {
  PopMen->clear();
  if (!session_.AtLastStep()) return;
  for (const TRuleMenuEntry& offer : RuleMenuEntries(session_.OfferedRules())) {
    // The lemmas come after the catalogue's rules, before "Manual".
    if (offer.rule == kManualRule) AddLemmaGroup();
    if (offer.separated) PopMen->addSeparator();
    // The caption is the rule's name as it reads: no accelerators.
    QString caption = QString::fromStdString(offer.name);
    caption.replace(u'&', QStringLiteral("&&"));
    QAction* entry = PopMen->addAction(caption);
    entry->setData(static_cast<int>(offer.rule));
    const TRuleNumber rule = offer.rule;
    ConnectCommand(entry, [this, rule] { RuleItemClick(rule); });
  }
}

void TSingleForm::ShowRuleMenu(QPoint global) {
  if (!session_.AtLastStep()) TellWhyNot(QStringLiteral("Rules apply at the last step"));
  BuildRuleMenu();
  if (!PopMen->isEmpty()) PopMen->popup(global);
}

bool TSingleForm::RuleMenuOpen() const { return PopMen->isVisible(); }

void TSingleForm::RuleMenuRequested(QPoint global) { ShowRuleMenu(global); }

void TSingleForm::RuleItemClick(TRuleNumber rule) {
  session_.ApplyRule(rule);
}
