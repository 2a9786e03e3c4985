// The catalogue's rules as entries of the Rules dock.
#include "FMAIN/equation_entry.h"
#include "rules/rule_catalogue.h"
#include "rules/rule_samples.h"

// Gives one entry for each rule, in the order of CatalogueRules().
std::vector<TEquationEntry> CatalogueEquations() {
  std::vector<TEquationEntry> entries;
  for (const TRuleNumber rule : CatalogueRules()) {
    TEquationEntry entry;
    entry.name = QString::fromStdString(RuleName(rule));
    entry.title = QStringLiteral("rule %1").arg(rule);
    // A rule without an equation is still listed, with sides left unset: rule 7 would then be
    // titled "rule 7, never offered".
    if (std::optional<TRuleEquation> equation = RuleEquation(rule))
      entry.sides = TEquationEntry::TSides{std::move(equation->left), std::move(equation->right)};
    else
      entry.title += QStringLiteral(", never offered");
    entries.push_back(std::move(entry));
  }
  return entries;
}
