/*
 * Returns a list of one entry, kManualRule, without reading the grid or region.
 */
#include "rule_list.h"

#include "rule_catalogue.h"

TVec RuleListFor(const TGrid&, const TRegion&) {
  TVec rules;
  rules.Push(kManualRule);
  return rules;
}
