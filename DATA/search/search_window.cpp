// A rule step changes nothing outside its region, so a chain between two
// terms that differ in a few columns can be looked for in those columns
// and a few around them first.
#include "search/search_window.h"

#include <algorithm>

namespace {

bool SameColumn(const TGrid& a, std::int32_t i, const TGrid& b, std::int32_t j) {
  const auto x = a.Column(i).Cells(), y = b.Column(j).Cells();
  return std::equal(x.begin(), x.end(), y.begin(), y.end());
}

}  // namespace

TCommonColumns CommonColumns(const TGrid& a, const TGrid& b) {
  const std::int32_t shorter = std::min(a.ColumnCount(), b.ColumnCount());
  TCommonColumns common;
  while (common.leading < shorter && SameColumn(a, common.leading, b, common.leading)) ++common.leading;
  while (common.leading + common.trailing < shorter &&
         SameColumn(a, a.ColumnCount() - 1 - common.trailing, b, b.ColumnCount() - 1 - common.trailing))
    ++common.trailing;
  return common;
}

std::vector<TTermWindow> Widening(const TCommonColumns& common) {
  std::vector<TTermWindow> windows;
  for (std::int32_t margin = 1;; margin *= 4) {
    const TTermWindow window{std::max(0, common.leading - margin), std::max(0, common.trailing - margin)};
    if (window.Whole()) break;
    windows.push_back(window);
  }
  windows.push_back({});
  return windows;
}

TGrid WindowOf(const TGrid& term, const TTermWindow& window) {
  TGrid cut;
  for (std::int32_t i = window.left; i < term.ColumnCount() - window.right; ++i) cut.AppendColumn(term.Column(i).Cells());
  return cut;
}

std::vector<TRuleStep> SplicedBack(const std::vector<TRuleStep>& steps, const TTermWindow& window) {
  std::vector<TRuleStep> spliced = steps;
  for (TRuleStep& step : spliced) {
    step.region.anchorEdge += window.left;
    step.region.farEdge += window.left;
  }
  return spliced;
}
