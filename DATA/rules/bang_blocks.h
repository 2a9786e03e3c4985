#pragma once

#include <span>

#include "model/rule_number.h"
#include "rules/rule_row.h"

// The rules of bang boxes over blocks, by number, named after what their rewrite does.
enum : TRuleNumber {
  kExtendBangOverBlockRule = 45,
  kRetractBangFromBlockRule = 46,
};

// Their rows, in catalogue order.
std::span<const TRuleSpec> BangBlockRules();
