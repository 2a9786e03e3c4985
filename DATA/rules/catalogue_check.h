#pragma once

#include <span>
#include <string>

#include "rules/rule_row.h"

// What is wrong with a catalogue made of these families' rows, or empty
// when nothing is: every number from 0 to 127 at most once, each family's
// rows in number order, the menu's groups each holding places 1 to n with
// no gap, "Manual" alone in the last group, and every other rule of the
// menu with an offer test and a rewrite.
std::string CatalogueProblem(std::span<const std::span<const TRuleSpec>> families);

// Stops the program with the problem on standard error, in every build: a
// wrong row is a programming error.
void RequireSoundCatalogue(std::span<const std::span<const TRuleSpec>> families);
