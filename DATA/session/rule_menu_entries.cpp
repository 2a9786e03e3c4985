/*
 * Builds the menu in one pass, holding a marker back until a rule follows, so several markers in a
 * row give a single separator.
 */
#include "session/rule_menu_entries.h"

#include "rules/rule_catalogue.h"

std::vector<TRuleMenuEntry> RuleMenuEntries(const TVec& offered) {
  std::vector<TRuleMenuEntry> entries;
  bool pending = false;
  for (const std::uint32_t value : offered.Values()) {
    const auto rule = static_cast<TRuleNumber>(value);
    if (rule == kSeparatorRule) {
      pending = true;
      continue;
    }
    entries.push_back({rule, RuleName(rule), pending});
    pending = false;
  }
  return entries;
}
