#pragma once

#include <span>

#include "model/rule_number.h"
#include "rules/rule_row.h"

// The rules of crosses, by number, named after what their rewrite does.
enum : TRuleNumber {
  kSplitCrossBottomRule = 10,
  kSplitCrossTopRule = 11,
  kMergeCrossesBottomRule = 12,
  kMergeCrossesTopRule = 13,
  kBraidLowerFirstRule = 14,
  kBraidUpperFirstRule = 15,
  kCancelCrossPairRule = 16,
  kIntroduceCrossPairRule = 17,
  kAbsorbWireBelowRule = 18,
  kAbsorbWireAboveRule = 19,
};

// Their rows, in catalogue order.
std::span<const TRuleSpec> CrossRules();
