// The entry points through which a rule rewrites a term.
#include "rules/rewrite.h"

#include <cassert>

#include "rules/rewrite_site.h"
#include "rules/rule_catalogue.h"

namespace {

// The rule's rewrite on a site made only where the rule has one.
template <typename MakeSite>
TRegion RewriteWith(const TGrid& term, TRuleNumber rule, TRegion region, TGrid& destination, MakeSite makeSite) {
  assert(&term != &destination);
  const TRuleSpec* row = RuleSpecOf(rule);
  if (!row || !row->rewrite) {
    destination.CopyFrom(term);
    return region;
  }
  TRewriteSite site = makeSite();
  row->rewrite(site);
  site.Finish();
  return site.SelectingRegion();
}

}  // namespace

TRegion RewriteInto(const TGrid& term, TRuleNumber rule, TRegion region, TGrid& destination) {
  return RewriteWith(term, rule, region, destination, [&] { return TRewriteSite(term, destination, region); });
}

TRegion RewriteInto(const TGrid& term, TRuleNumber rule, const TSelectedRegion& selected, TGrid& destination) {
  return RewriteWith(term, rule, selected.region, destination, [&] { return TRewriteSite(term, destination, selected); });
}

TRewrittenTerm Rewritten(const TGrid& term, TRuleNumber rule, TRegion region) {
  TRewrittenTerm result;
  result.region = RewriteInto(term, rule, region, result.term);
  return result;
}
