#pragma once

// What a rule's family file gives the dispatch: for each rule, its offer
// test and its rewrite.
#include <span>

#include "model/rule_number.h"

class TRewriteSite;
class TSelectedBlock;

// Whether the rule's left-hand side matches the selected block.
using TOfferTest = bool (*)(const TSelectedBlock& block);
// Rewrites the selected block of the site's grid in place.
using TRewrite = void (*)(TRewriteSite& site);

struct TRuleHome {
  TRuleNumber rule;
  // Offered only where no bang-box marker line and no k/l boundary crosses
  // the block's left or right edge.
  bool needsPlainEdges;
  TOfferTest offer;
  TRewrite rewrite;
};

// The families, each listing its rules in catalogue order.
std::span<const TRuleHome> StructuralRules();
std::span<const TRuleHome> CrossRules();
std::span<const TRuleHome> ForkJoinRules();
std::span<const TRuleHome> NuOmegaRules();
std::span<const TRuleHome> BangBoxRules();
std::span<const TRuleHome> BangBlockRules();
std::span<const TRuleHome> NestedBangRules();

// The home of a rule number; null for the rules without an offer test and
// a rewrite (0, 1, 2, 53, 54) and for numbers outside the catalogue.
const TRuleHome* RuleHome(TRuleNumber rule);
