// The entry points through which a rule rewrites a term.
#include "rules/rewrite.h"

#include <cassert>

#include "rules/rewrite_site.h"
#include "rules/rule_catalogue.h"

TRegion RewriteInto(const TGrid& term, TRuleNumber rule, TRegion region, TGrid& destination) {
  assert(&term != &destination);
  const TRuleSpec* row = RuleSpecOf(rule);
  if (!row || !row->rewrite) {
    destination.CopyFrom(term);
    return region;
  }
  TRewriteSite site(term, destination, region);
  row->rewrite(site);
  site.Finish();
  return site.SelectingRegion();
}

TRewrittenTerm Rewritten(const TGrid& term, TRuleNumber rule, TRegion region) {
  TRewrittenTerm result;
  result.region = RewriteInto(term, rule, region, result.term);
  return result;
}
