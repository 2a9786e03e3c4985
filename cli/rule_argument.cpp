/*
 * Turns a RULE argument into rule numbers and rule numbers into readable text.
 */
#include "cli/rule_argument.h"

#include "cli/arguments.h"
#include "rules/rule_catalogue.h"

namespace {
// The rules a user may name: the catalogue's and the hand-made step.
std::vector<TRuleNumber> NameableRules() {
  const std::span<const TRuleNumber> catalogue = CatalogueRules();
  std::vector<TRuleNumber> rules(catalogue.begin(), catalogue.end());
  rules.push_back(kManualRule);
  return rules;
}

}  // namespace

std::vector<TRuleNumber> RulesNamedBy(const std::string& text) {
  // A number is taken as it stands, without a look at the nameable rules; one outside -128 to 127
  // goes on to be compared as a name.
  if (const auto number = ParseWholeNumber(text, -128, 127)) return {static_cast<TRuleNumber>(*number)};
  if (text.empty()) return {};
  const std::vector<TRuleNumber> nameable = NameableRules();
  // Whole names are tried over all rules first, so an exact name gives one rule even if others
  // share it as a short name.
  for (const TRuleNumber rule : nameable)
    if (RuleName(rule) == text) return {rule};
  std::vector<TRuleNumber> named;
  for (const TRuleNumber rule : nameable)
    if (RuleShortName(rule) == text) named.push_back(rule);
  return named;
}

std::string RuleNumbersText(const std::vector<TRuleNumber>& rules) {
  std::string text;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    if (i > 0) text += i + 1 == rules.size() ? " and " : ", ";
    text += std::to_string(rules[i]);
  }
  return text;
}
