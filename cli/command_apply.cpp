#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/rule_argument.h"
#include "model/grid.h"
#include "rules/rewrite.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"

namespace {

// Of the rules a name gives, the one the rule menu offers here; a number
// or a whole name gives one rule, offered or not.
struct TChosenRule {
  std::optional<TRuleNumber> rule;
  std::string problem;
  int exitCode = 0;
};

TChosenRule ChooseRule(const std::string& text, const std::vector<TRuleNumber>& named, const TVec& offered) {
  if (named.size() == 1) return {named.front(), {}, 0};
  std::vector<TRuleNumber> offeredNamed;
  for (const TRuleNumber rule : named)
    if (RuleIsAmong(offered, rule)) offeredNamed.push_back(rule);
  if (offeredNamed.size() == 1) return {offeredNamed.front(), {}, 0};
  if (offeredNamed.empty())
    return {std::nullopt, "no rule named \"" + text + "\" (rules " + RuleNumbersText(named) + ") is offered for this region", 1};
  return {std::nullopt,
          "\"" + text + "\" names rules " + RuleNumbersText(offeredNamed) +
              ", each offered for this region; give the rule's number",
          2};
}

}  // namespace

// Applies a rule as the editor does: to a copy of the term made through the
// notation, and only where the rule menu would offer it.
int RunApply(const CommandContext& context) {
  for (const std::string& arg : context.args)
    if (arg == "--lemma") return RunApplyLemma(context);
  if (context.args.size() != 3) return Fail("apply takes a TERM, a REGION and a RULE", 2);
  const auto region = ParseRegionArgument(context.args[1]);
  if (!region) return Fail(BadRegionReason(context.args[1]), 2);
  const std::vector<TRuleNumber> named = RulesNamedBy(context.args[2]);
  if (named.empty())
    return Fail("bad rule \"" + context.args[2] + "\" (expected a rule number or a rule's short name, such as r0)", 2);
  TGrid source;
  source.Parse(context.args[0]);
  TVec offered;
  ApplicableRulesOfSelection(source, offered, TSelectedRegion::Of(source, *region));
  const TChosenRule chosen = ChooseRule(context.args[2], named, offered);
  if (!chosen.rule) return Fail(chosen.problem, chosen.exitCode);
  const TRuleNumber rule = *chosen.rule;
  if (!RuleIsAmong(offered, rule))
    return Fail("rule " + std::to_string(rule) + " \"" + RuleName(rule) + "\" is not offered for this region");
  const TRewrittenTerm result = Rewritten(source, rule, *region);
  const TRegion& left = result.region;
  std::cout << result.term.ToText() << "\n"
            << left.anchorEdge << "," << left.farEdge << "," << left.firstCell << "," << left.endCell << "\n";
  return 0;
}
