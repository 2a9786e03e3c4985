#pragma once

#include <cstdint>
#include <vector>

#include "model/grid.h"
#include "rules/rule_step.h"

// The columns two terms share at their ends: `leading` columns equal from
// the left and `trailing` from the right, never overlapping in either term.
struct TCommonColumns {
  std::int32_t leading = 0;
  std::int32_t trailing = 0;
};
TCommonColumns CommonColumns(const TGrid& a, const TGrid& b);

// A window of both terms: the columns left once `left` columns are cut
// from the left and `right` from the right, which both terms share.
struct TTermWindow {
  std::int32_t left = 0;
  std::int32_t right = 0;
  bool Whole() const { return left == 0 && right == 0; }
};

// The windows a search tries, narrowest first: the differing columns with
// a margin of 1, 4, 16... shared columns on each side, and last the whole
// terms.
std::vector<TTermWindow> Widening(const TCommonColumns& common);

// The term's columns inside the window.
TGrid WindowOf(const TGrid& term, const TTermWindow& window);

// Steps made in the window, as steps of the whole term: their regions
// moved right by the columns cut on the left.
std::vector<TRuleStep> SplicedBack(const std::vector<TRuleStep>& steps, const TTermWindow& window);
