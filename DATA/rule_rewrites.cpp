/*
 * Finds a rule's rewrite by asking the three families in turn; the first non-null answer wins.
 */
#include "rule_rewrites.h"

#include "grid.h"

RewriteMethod RewriteOfRule(std::int32_t rule) {
  for (auto family : {StructuralRewriteOf, WiringRewriteOf, BangRewriteOf})
    if (const RewriteMethod rewrite = family(rule)) return rewrite;
  return nullptr;
}
