#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lemma/lemma_statement.h"
#include "model/grid.h"
#include "model/region.h"
#include "model/selected_region.h"
#include "rules/block_view.h"
#include "rules/rewrite.h"

// The shape of a block or a term: its columns' cell counts and every
// cell's kind and counts, labels left out. Equal blocks, and a block and a
// lemma side its parameters can bind to it, have equal shape keys.
std::size_t ShapeKey(const TBlockView& block);
std::size_t ShapeKey(const TGrid& term);

// A lemma side compared with a block cell for cell; a parameter binds to
// the label it meets, the same label everywhere.
struct TLemmaMatch {
  std::vector<std::string> bound;  // per parameter; empty where the side does not hold it
  std::string problem;             // why it does not match; empty when it does
  bool Matches() const { return problem.empty(); }
};
TLemmaMatch MatchLemmaSide(const TLemma& lemma, bool reversed, const TBlockView& block);

// The term the lemma makes of `term` at the region: the block its side
// matches replaced by its other side, through the splice the rules use,
// with the region that leaves.
struct TLemmaRewrite {
  std::optional<TRewrittenTerm> result;
  std::string problem;  // why not, when there is no result
};
TLemmaRewrite RewriteByLemma(const TGrid& term, const TSelectedRegion& selected, const TLemma& lemma, bool reversed);
TLemmaRewrite RewriteByLemma(const TGrid& term, const TRegion& region, const TLemma& lemma, bool reversed);
