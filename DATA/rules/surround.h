#pragma once

#include <span>

#include "model/rule_number.h"
#include "rules/rule_row.h"

// The surround rules, by number.
enum : TRuleNumber {
  kSurroundRule = 53,
  kUnsurroundRule = 54,
};

// Their rows, in catalogue order.
std::span<const TRuleSpec> SurroundRules();
