#pragma once

#include <cstdint>
#include <string>

// Rule numbers are stored in steps and files: the numbering is fixed.
enum TRuleNumber : std::int32_t {
  kNoRule = 0,
  kManualRule = 1,
  kSeparatorRule = 2,
  kFirstCatalogueRule = 3,
  kLastCatalogueRule = 63,
};

// The rule's name as the user sees it; ".." for a number outside 0-63.
std::string RuleName(std::int32_t rule);
// Whether the step a rule is applied to stays a key step.
bool RuleKeepsSourceShown(std::int32_t rule);
