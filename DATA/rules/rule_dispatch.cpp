// TGrid::ApplyRule and CopyWithRule: the entry points through which a rule
// rewrites a grid.
#include <algorithm>

#include "grid.h"
#include "rewrite_site.h"
#include "rule_family.h"

namespace {

// A rewrite reads and changes the region's columns and the columns on
// either side of them, nothing further right. The columns up to the one
// after the region are all it needs to see: every question it asks about
// them (is there a column here, does the region fit the grid) has the same
// answer as on the whole term.
std::int32_t ColumnsTheRewriteSees(const TGrid& source, const TRegion& region) {
  if (region.IsNone()) return source.ColumnCount();
  const std::int32_t right = std::max(region.anchorEdge, region.farEdge);
  return std::clamp(right + 1, 0, source.ColumnCount());
}

}  // namespace

// The columns behind the region are copied after the rewrite, so that the
// columns it adds and removes move none of them.
void TGrid::RewriteFrom(const TGrid& source, TRuleNumber rule, TRegion& region) {
  const TRuleHome* home = RuleHome(rule);
  const std::int32_t seen = home ? ColumnsTheRewriteSees(source, region) : source.ColumnCount();
  TakeLeadingColumns(source, seen);
  if (home) {
    TRewriteSite site(*this, region);
    home->rewrite(site);
    region = site.Region();
  }
  AppendColumnsFrom(source, seen);
  layoutCanvas = nullptr;
}

void TGrid::ApplyRule(TRuleNumber rule, TRegion& region) {
  if (!RuleHome(rule)) {
    layoutCanvas = nullptr;
    return;
  }
  // The cells stay with a grid the text table knows while they are rewritten.
  TGrid source("rewritten");
  source.cells_.swap(cells_);
  source.columnEnds_.swap(columnEnds_);
  RewriteFrom(source, rule, region);
}

void TGrid::CopyWithRule(const TGrid& source, TRuleNumber rule, TRegion& region) {
  if (this == &source) return ApplyRule(rule, region);
  FreeContents();
  RewriteFrom(source, rule, region);
}
