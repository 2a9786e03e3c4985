#pragma once

// Applying every offered rule on every region of a term, for the
// properties that every rewrite must keep.
#include <cstdint>
#include <map>
#include <string>

#include "model/grid.h"
#include "tests/data/random_terms.h"
#include "rules/rule_applicability.h"
#include "rules/rewrite.h"

struct TFailure {
  std::string term, region, result, fault;
};

// The smallest failing term per rule.
class TFailureLog {
 public:
  void Record(std::int32_t rule, TFailure failure) {
    const auto found = byRule_.find(rule);
    if (found == byRule_.end() || failure.term.size() < found->second.term.size()) byRule_[rule] = failure;
  }
  const std::map<std::int32_t, TFailure>& ByRule() const { return byRule_; }

 private:
  std::map<std::int32_t, TFailure> byRule_;
};

// Derivations go on from small terms only: the regions of a term grow as
// the square of its size.
inline bool SmallTerm(const TGrid& term, std::int32_t maxCells) {
  std::int32_t cells = 0;
  for (std::int32_t c = 0; c < term.ColumnCount(); ++c) cells += term.Column(c).Count();
  return term.ColumnCount() > 0 && term.ColumnCount() <= 4 && cells <= maxCells;
}

// For every region of the term and every rule offered there that
// wanted(rule, regionNumber) keeps, applies the rule to a copy of the term
// and calls visit(rule, region, result, regionLeft). regionNumber counts
// the regions of every term swept with the same counter.
template <typename Wanted, typename Visit>
void ForEachOfferedRewrite(const TGrid& term, std::int64_t& regionCounter, Wanted wanted, Visit visit) {
  for (const TRegion& region : AllRegions(term)) {
    TVec rules;
    ApplicableRules(term, rules, region);
    ++regionCounter;
    for (std::int32_t i = 0; i < rules.Count(); ++i) {
      const auto rule = static_cast<std::int32_t>(rules.Get(i));
      if (!wanted(rule, regionCounter)) continue;
      const TRewrittenTerm result = Rewritten(term, rule, region);
      visit(rule, region, result.term, result.region);
    }
  }
}
