// The surround rules: proof files may name them, but the menu never offers
// them and they rewrite nothing.
#include "rules/surround.h"

namespace {

constexpr TRuleSpec kRules[] = {
    {kSurroundRule, "surround.  Ka = <Kxax>"},
    {kUnsurroundRule, "surround. <Kxax> = Ka"},
};

}  // namespace

std::span<const TRuleSpec> SurroundRules() { return kRules; }
