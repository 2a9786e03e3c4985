/*
 * Checks the rule tables and describes the first problem found, with an empty string meaning none.
 * CatalogueProblem passes over the numbers of all families, then over the menu if the numbers were
 * right; RequireSoundCatalogue prints the result and aborts. Nothing is kept between calls.
 */
#include "rules/catalogue_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "rules/rule_catalogue.h"

namespace {

constexpr std::size_t kNumbers = 128;

std::string Rule(std::int32_t number) { return "rule " + std::to_string(number); }

std::string NumberProblem(std::span<const std::span<const TRuleSpec>> families) {
  std::array<bool, kNumbers> taken{};
  for (const std::span<const TRuleSpec> family : families)
    for (std::size_t i = 0; i < family.size(); ++i) {
      const std::int32_t number = family[i].number;
      if (number < 0) return Rule(number) + " has a number below 0";
      if (taken[static_cast<std::size_t>(number)]) return Rule(number) + " has two rows";
      taken[static_cast<std::size_t>(number)] = true;
      // Only neighbours within one family are compared, so the families may interleave their
      // numbers. Equal neighbours have already returned as two rows.
      if (i > 0 && family[i - 1].number > number)
        return Rule(number) + " comes after " + Rule(family[i - 1].number) + " in its family";
    }
  if (!taken[kSeparatorRule]) return "the separator marker has no row";
  return {};
}

std::string MenuProblem(std::span<const std::span<const TRuleSpec>> families) {
  std::array<std::vector<std::int32_t>, kManualGroup + 1> places;
  for (const std::span<const TRuleSpec> family : families)
    for (const TRuleSpec& row : family) {
      if (row.menu.group == kNotInMenu) continue;
      // Has to come before places is indexed by group, as that array ends at kManualGroup.
      if (row.menu.group > kManualGroup) return Rule(row.number) + " is in a menu group that does not exist";
      if (row.menu.group == kManualGroup) {
        if (row.number != kManualRule) return Rule(row.number) + " is in the group of \"Manual\"";
      } else if (!row.offer || !row.rewrite) {
        return Rule(row.number) + " is in the menu without an offer test and a rewrite";
      }
      places[row.menu.group].push_back(row.menu.place);
    }
  for (std::size_t group = kColumnsGroup; group <= kManualGroup; ++group) {
    std::vector<std::int32_t>& taken = places[group];
    // An empty group would pass both tests below, so it needs its own.
    if (taken.empty()) return "menu group " + std::to_string(group) + " has no rule";
    std::sort(taken.begin(), taken.end());
    const std::string name = "menu group " + std::to_string(group);
    if (const auto twice = std::adjacent_find(taken.begin(), taken.end()); twice != taken.end())
      return name + " has two rules at place " + std::to_string(*twice);
    // Sorted and without duplicates, each place must be its index plus one: 1, 2, 4 stops at index
    // 2, and place 3 is reported missing.
    for (std::size_t i = 0; i < taken.size(); ++i)
      if (taken[i] != static_cast<std::int32_t>(i) + 1) return name + " has no rule at place " + std::to_string(i + 1);
  }
  return {};
}

}  // namespace

void RequireSoundCatalogue(std::span<const std::span<const TRuleSpec>> families) {
  const std::string problem = CatalogueProblem(families);
  if (problem.empty()) return;
  std::fprintf(stderr, "The rule catalogue is wrong: %s\n", problem.c_str());
  std::abort();
}

std::string CatalogueProblem(std::span<const std::span<const TRuleSpec>> families) {
  std::string problem = NumberProblem(families);
  // The menu pass relies on unique numbers: they keep a second kManualRule row out of the last
  // group.
  return problem.empty() ? MenuProblem(families) : problem;
}
