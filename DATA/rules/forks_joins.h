#pragma once

#include <span>

#include "model/rule_number.h"
#include "rules/rule_row.h"

// The rules of forks and joins, by number, named after what their rewrite does.
enum : TRuleNumber {
  kMoveForkUpRule = 24,
  kMoveForkDownRule = 25,
  kMoveJoinUpRule = 26,
  kMoveJoinDownRule = 27,
  kUpperForkJoinToJoinForkRule = 28,
  kLowerForkJoinToJoinForkRule = 29,
  kJoinForkToUpperPairRule = 30,
  kJoinForkToLowerPairRule = 31,
  kDropCrossAfterForkRule = 32,
  kDropCrossBeforeJoinRule = 33,
  kAddCrossAfterForkRule = 34,
  kAddCrossBeforeJoinRule = 35,
  kExpandJoinRule = 36,
  kExpandForkRule = 37,
  kCollapseForkRule = 38,
  kCollapseJoinRule = 39,
  kRemoveForkJoinRule = 49,
  kIntroduceForkJoinRule = 50,
};

// Their rows, in catalogue order.
std::span<const TRuleSpec> ForkJoinRules();
