#pragma once

#include <string>
#include <vector>

#include "model/rule_number.h"

// The rules a RULE argument names: its number; a rule's whole name as the
// rule menu shows it; or its short name, the part of that name before the
// first "." ("T12"), which most often several rules share. Empty when the
// argument names no rule.
std::vector<TRuleNumber> RulesNamedBy(const std::string& text);
// "20, 21 and 22".
std::string RuleNumbersText(const std::vector<TRuleNumber>& rules);
