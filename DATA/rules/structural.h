#pragma once

#include <span>

#include "model/rule_number.h"
#include "rules/rule_row.h"

// The structural rules, by number, named after what their rewrite does.
enum : TRuleNumber {
  kInsertIdentityBeforeRule = 3,
  kInsertIdentityAfterRule = 4,
  kDeleteIdentityColumnsRule = 5,
  kMoveIdentityToFrontRule = 6,
  kMoveIdentityToBackRule = 7,
  kMoveCrossRightRule = 8,
  kMoveCrossLeftRule = 9,
  kRotateTwoBlocksRule = 20,
  kRotateTopBlockDownRule = 21,
  kRotateBottomBlockUpRule = 22,
  kRemoveOuterCrossesRule = 23,
};

// Their rows, in catalogue order.
std::span<const TRuleSpec> StructuralRules();
