// TGrid::ApplyRule and CopyWithRule: the entry points through which a rule
// rewrites a grid.
#include "model/grid.h"
#include "rules/rewrite_site.h"
#include "rules/rule_family.h"

void TGrid::RewriteFrom(const TGrid& source, TRuleNumber rule, TRegion& region) {
  if (const TRuleHome* home = RuleHome(rule)) {
    TRewriteSite site(source, *this, region);
    home->rewrite(site);
    site.Finish();
    region = site.SelectingRegion();
  } else {
    TakeLeadingColumns(source, source.ColumnCount());
  }
}

void TGrid::ApplyRule(TRuleNumber rule, TRegion& region) {
  if (!RuleHome(rule)) return;
  // The cells stay with a grid the text table knows while they are rewritten.
  TGrid source;
  source.cells_.swap(cells_);
  source.columnEnds_.swap(columnEnds_);
  RewriteFrom(source, rule, region);
}

void TGrid::CopyWithRule(const TGrid& source, TRuleNumber rule, TRegion& region) {
  if (this == &source) return ApplyRule(rule, region);
  FreeContents();
  RewriteFrom(source, rule, region);
}
