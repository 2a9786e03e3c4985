#pragma once

#include "model/grid.h"
#include "model/region.h"
#include "model/rule_number.h"
#include "model/selected_region.h"

// A term a rule made, and the region its rewrite left (none where no cell
// of the result is to be selected).
struct TRewrittenTerm {
  TGrid term;
  TRegion region;
};

// The term the rule makes of `term` at the region. A rule without a rewrite
// gives the term as it is and the region unchanged.
TRewrittenTerm Rewritten(const TGrid& term, TRuleNumber rule, TRegion region);

// The same written into `destination`, another grid than `term`, whose room
// is reused: for callers that rewrite many terms in a row. Returns the
// region the rewrite left.
TRegion RewriteInto(const TGrid& term, TRuleNumber rule, TRegion region, TGrid& destination);
// The same for a region whose selection the caller traced already.
TRegion RewriteInto(const TGrid& term, TRuleNumber rule, const TSelectedRegion& selected, TGrid& destination);
