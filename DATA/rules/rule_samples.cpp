/*
 * Holds one small term per rule and turns it into an equation by applying the rule to it.
 * RuleEquation looks the sample up, parses its term as the left side, settles the region and has
 * Rewritten make the right side. Each call parses and rewrites afresh; only the sample table is
 * shared.
 */
#include "rules/rule_samples.h"

#include <algorithm>

#include "rules/rewrite.h"

namespace {
// A region lists first column, end column, first cell and end cell, the ends excluded. Rule 5's
// {1, 2, 0, 2} thus takes both cells of the middle column "--" and leaves [f] and [g] outside.
constexpr TRuleSample kSamples[] = {
    {3, "-"},
    {4, "-"},
    {5, "[f].--.[g]", TRegion{1, 2, 0, 2}},
    {6, "[f].--"},
    {7, "--.[f]"},
    {8, "x22.[f][g]"},
    {9, "[f][g].x22"},
    {10, "x12"},
    {11, "x21"},
    {12, "x-.-x"},
    {13, "-x.x-"},
    {14, "-x.x-.-x"},
    {15, "x-.-x.x-"},
    {16, "x.x"},
    {17, "--.--"},
    {18, "x-.x-"},
    {19, "-x.-x"},
    {20, "[f][g]"},
    {21, "[f][g][h]"},
    {22, "[f][g][h]"},
    {23, "x22.[f][g].x22"},
    {24, "<.-<"},
    {25, "<.<-"},
    {26, "->.>"},
    {27, ">-.>"},
    {28, "<-.->"},
    {29, "-<.>-"},
    {30, ">.<"},
    {31, ">.<"},
    {32, "<.x"},
    {33, "x.>"},
    {34, "<.--"},
    {35, "--.>"},
    {36, ">2"},
    {37, "<2"},
    {38, "<<.-x-"},
    {39, "-x-.>>"},
    {40, "-"},
    {41, "!._-.)"},
    {42, "!2._2--.)20"},
    {43, "!-._x.)-"},
    {44, "-"},
    {45, "-!.-_-.-)"},
    {46, "!-._x._--._x.)-"},
    {47, "!-._!--._)--.)-"},
    {48, "!-._!--.__x-.__x-._)--.)-"},
    {49, "<.>"},
    {50, "-.-"},
    {51, "!-._>._<.)-"},
    {52, "-"},
    {55, "<.w-"},
    {56, "n-.>"},
    {57, "<.-w"},
    {58, "-n.>"},
    {59, "-.-"},
    {60, "-.-"},
    {61, "-.-"},
    {62, "-.-"},
    {63, "n.w"},
};
}  // namespace

std::span<const TRuleSample> RuleSamples() { return kSamples; }

// The pointer leads into the static table and stays valid; a rule without a sample gives null.
const TRuleSample* RuleSampleOf(TRuleNumber rule) {
  const auto* found = std::find_if(std::begin(kSamples), std::end(kSamples),
                                   [rule](const TRuleSample& sample) { return sample.rule == rule; });
  return found == std::end(kSamples) ? nullptr : found;
}

// Column 0 is read for the cell count, so the term must have at least one column.
TRegion WholeTermRegion(const TGrid& term) { return {0, term.ColumnCount(), 0, term.Column(0).Count()}; }

std::optional<TRuleEquation> RuleEquation(TRuleNumber rule) {
  const TRuleSample* sample = RuleSampleOf(rule);
  if (!sample) return std::nullopt;
  TRuleEquation equation;
  equation.left.Parse(sample->term);
  // The term has to be parsed by now: value_or evaluates the whole-term region even when the
  // sample brings its own.
  equation.region = sample->region.value_or(WholeTermRegion(equation.left));
  equation.right = Rewritten(equation.left, rule, equation.region).term;
  return equation;
}
