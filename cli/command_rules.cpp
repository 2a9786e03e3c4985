/*
 * Lists the rules that ApplicableRules finds for a region of a term, one line each with number and
 * name, in the order found; no rules means no output and still exit code 0.
 */
#include <iostream>

#include "cli/commands.h"
#include "model/grid.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"

int RunRules(const CommandContext& context) {
  if (context.args.size() != 2) return Fail("rules takes a TERM and a REGION", 2);
  const auto region = ParseRegionArgument(context.args[1]);
  if (!region) return Fail(BadRegionReason(context.args[1]), 2);
  TGrid grid;
  grid.Parse(context.args[0]);
  TVec rules;
  ApplicableRules(grid, rules, *region);
  for (std::int32_t i = 0; i < rules.Count(); ++i) {
    const auto rule = static_cast<std::int32_t>(rules.Get(i));
    std::cout << rule << "\t" << RuleName(rule) << "\n";
  }
  return 0;
}
