#pragma once

#include <span>
#include <string>

#include "model/rule_number.h"

// The rule's name as the user sees it; ".." for a number outside 0-63.
std::string RuleName(TRuleNumber rule);
// Whether the step a rule is applied to stays a key step.
bool RuleKeepsSourceShown(TRuleNumber rule);
// The rule menu as the catalogue orders it: the offered rules, the
// separator marker between their sections, "Manual" last.
std::span<const TRuleNumber> RuleMenu();
