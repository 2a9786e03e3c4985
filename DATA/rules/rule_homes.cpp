// Rule number -> offer test and rewrite, gathered from the family files.
#include <array>

#include "rules/rule_family.h"

namespace {

using THomeTable = std::array<const TRuleHome*, kLastCatalogueRule + 1>;

// Each entry points at the family's own row, so those rows must outlive the table; numbers that no
// family lists stay null.
THomeTable GatherHomes() {
  THomeTable homes{};
  for (const auto family : {StructuralRules, CrossRules, ForkJoinRules, NuOmegaRules, BangBoxRules, BangBlockRules,
                            NestedBangRules})
    for (const TRuleHome& home : family()) homes[static_cast<std::size_t>(home.rule)] = &home;
  return homes;
}

}  // namespace

const TRuleHome* RuleHome(TRuleNumber rule) {
  static const THomeTable homes = GatherHomes();
  // Both bounds are tested before indexing, as the table ends at kLastCatalogueRule.
  if (rule < 0 || rule > kLastCatalogueRule) return nullptr;
  return homes[static_cast<std::size_t>(rule)];
}
