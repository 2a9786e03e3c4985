// TGrid::ApplyRule: the one entry point through which a rule rewrites a grid.
#include "grid.h"
#include "rule_rewrites.h"

void TGrid::RefreshSelection() {
  subGrid.reset();
  selection = SelectionOf(region);
  subGrid = ExtractSelection(selection.get());
}

void TGrid::ApplyRule(std::int32_t rule, TRegion& r) {
  region = r;
  RefreshSelection();
  if (const RewriteMethod rewrite = RewriteOfRule(rule)) (this->*rewrite)();
  subGrid.reset();
  selection.reset();
  r = region;
  layoutCanvas = nullptr;
}
