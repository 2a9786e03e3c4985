#pragma once

// The catalogue: the union of the families' rows, gathered once and checked
// when the program starts.
#include <span>
#include <string>

#include "model/rule_number.h"
#include "rules/rule_row.h"

// The rule menu's own entries, which rewrite nothing: the hand-made step,
// and the marker between the menu's groups.
enum : TRuleNumber {
  kManualRule = 1,
  kSeparatorRule = 2,
};

// The rule's row; null for a number that no row has.
const TRuleSpec* RuleSpecOf(TRuleNumber rule);
// Every row, in number order.
std::span<const TRuleSpec* const> RuleSpecs();
// The rules of the catalogue, in number order: every row but "no rule" and
// the menu's own entries.
std::span<const TRuleNumber> CatalogueRules();
bool IsCatalogueRule(TRuleNumber rule);

// The rule's name as the user sees it; ".." for a number no row has.
std::string RuleName(TRuleNumber rule);
// Its short name, the part of the name before the first "." ("T12"),
// which several rules may share.
std::string RuleShortName(TRuleNumber rule);
// Whether the step a rule is applied to stays a key step.
bool RuleKeepsSourceShown(TRuleNumber rule);
// The rule menu: the offered rules by group and place, the separator marker
// after each group, "Manual" last.
std::span<const TRuleNumber> RuleMenu();
// The rows of the same entries, in the same order.
std::span<const TRuleSpec* const> RuleMenuRows();
