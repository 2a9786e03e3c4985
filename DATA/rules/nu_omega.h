#pragma once

#include <span>

#include "model/rule_number.h"
#include "rules/rule_row.h"

// The rules of nu and omega, by number, named after what their rewrite does.
enum : TRuleNumber {
  kRemoveForkOmegaAboveRule = 55,
  kRemoveNuJoinAboveRule = 56,
  kRemoveForkOmegaBelowRule = 57,
  kRemoveNuJoinBelowRule = 58,
  kAddForkOmegaAboveRule = 59,
  kAddForkOmegaBelowRule = 60,
  kAddNuJoinAboveRule = 61,
  kAddNuJoinBelowRule = 62,
  kRemoveNuOmegaRule = 63,
};

// Their rows, in catalogue order.
std::span<const TRuleSpec> NuOmegaRules();
