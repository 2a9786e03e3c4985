#pragma once

#include <cstdint>

// A rule number, as steps and files store it: the numbering is fixed. The
// rules' own headers name the numbers (rules/rule_numbers.h).
using TRuleNumber = std::int8_t;

// The rule of a step that no rule made: a proof's first step.
constexpr TRuleNumber kNoRule = 0;
