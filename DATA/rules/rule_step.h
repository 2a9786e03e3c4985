#pragma once

#include "model/proof.h"
#include "model/region.h"
#include "model/rule_number.h"
#include "model/selected_region.h"

// One rule step: a rule applied to a region of the term before it.
struct TRuleStep {
  TRuleNumber rule = kNoRule;
  TRegion region;
  bool operator==(const TRuleStep&) const = default;
};

// Appends to the proof the step that the rule makes from its last step at
// the region, which the last step keeps; the region comes back as the rule
// left it, and the new step keeps that.
void AppendRuleStep(TProof& proof, TRuleNumber rule, TRegion& region);
// The same for a region of the last step whose selection the caller traced
// already; returns the region the rule left.
TRegion AppendRuleStep(TProof& proof, TRuleNumber rule, const TSelectedRegion& selected);
