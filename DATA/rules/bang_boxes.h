#pragma once

#include <span>

#include "model/rule_number.h"
#include "rules/rule_row.h"

// The rules of bang boxes, by number, named after what their rewrite does.
enum : TRuleNumber {
  kEncloseInBangRule = 40,
  kWidenBangRule = 41,
  kNarrowBangRule = 42,
  kRemoveBangCrossRule = 43,
  kIntroduceBangCrossRule = 44,
  kRemoveBangJoinForkRule = 51,
  kIntroduceBangJoinForkRule = 52,
};

// Their rows, in catalogue order.
std::span<const TRuleSpec> BangBoxRules();
