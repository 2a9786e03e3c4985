#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "model/grid.h"
#include "rules/rewrite.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"

namespace {

std::optional<TRuleNumber> ParseRule(const std::string& text) {
  const auto value = ParseWholeNumber(text, -128, 127);
  if (!value) return std::nullopt;
  return static_cast<TRuleNumber>(*value);
}

}  // namespace

// Applies a rule as the editor does: to a copy of the term made through the
// notation, and only where the rule menu would offer it.
int RunApply(const CommandContext& context) {
  if (context.args.size() != 3) return Fail("apply takes a TERM, a REGION and a RULE", 2);
  const auto region = ParseRegionArgument(context.args[1]);
  if (!region) return Fail("bad region \"" + context.args[1] + "\" (expected four integers a,b,c,d)", 2);
  const auto rule = ParseRule(context.args[2]);
  if (!rule) return Fail("bad rule \"" + context.args[2] + "\" (expected a rule number)", 2);
  TGrid source;
  source.Parse(context.args[0]);
  TVec offered;
  ApplicableRulesOfSelection(source, offered, TSelectedRegion::Of(source, *region));
  if (!RuleIsAmong(offered, *rule))
    return Fail("rule " + std::to_string(*rule) + " \"" + RuleName(*rule) + "\" is not offered for this region");
  const TRewrittenTerm result = Rewritten(source, *rule, *region);
  const TRegion& left = result.region;
  std::cout << result.term.ToText() << "\n"
            << left.anchorEdge << "," << left.farEdge << "," << left.firstCell << "," << left.endCell << "\n";
  return 0;
}
