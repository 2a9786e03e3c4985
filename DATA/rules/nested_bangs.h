#pragma once

#include <span>

#include "model/rule_number.h"
#include "rules/rule_row.h"

// The rules of nested bang boxes, by number, named after what their rewrite does.
enum : TRuleNumber {
  kCrossNestedBangsRule = 47,
  kUncrossNestedBangsRule = 48,
};

// Their rows, in catalogue order.
std::span<const TRuleSpec> NestedBangRules();
