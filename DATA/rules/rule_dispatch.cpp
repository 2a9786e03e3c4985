// TGrid::ApplyRule: the one entry point through which a rule rewrites a grid.
#include "grid.h"
#include "rewrite_site.h"
#include "rule_family.h"

void TGrid::ApplyRule(TRuleNumber rule, TRegion& region) {
  if (const TRuleHome* home = RuleHome(rule)) {
    TRewriteSite site(*this, region);
    home->rewrite(site);
    region = site.Region();
  }
  layoutCanvas = nullptr;
}
