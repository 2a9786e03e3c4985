#pragma once

// A small term for each rule of the catalogue that its left-hand side
// matches, so that the rule can be shown as an equation of two drawn terms:
// the sample, and what the rule makes of it.
#include <optional>
#include <span>
#include <string_view>

#include "model/grid.h"
#include "model/region.h"
#include "model/rule_number.h"

struct TRuleSample {
  TRuleNumber rule;
  // The left-hand side, in the text notation.
  std::string_view term;
  // Where the rule applies; the whole term when none. A rule that deletes
  // the columns it is given cannot take a whole term.
  std::optional<TRegion> region = std::nullopt;
};

// The samples in rule number order: one for every rule that is offered
// anywhere, none for a rule that is never offered.
std::span<const TRuleSample> RuleSamples();
const TRuleSample* RuleSampleOf(TRuleNumber rule);

// The region of a whole term: every column, from every cell of the first.
TRegion WholeTermRegion(const TGrid& term);

// A rule as an equation: its sample, the region it applies to there, and
// the term it makes.
struct TRuleEquation {
  TGrid left;
  TRegion region;
  TGrid right;
};
// None for a rule without a sample.
std::optional<TRuleEquation> RuleEquation(TRuleNumber rule);
