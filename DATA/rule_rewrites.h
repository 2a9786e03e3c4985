#pragma once

#include <cstdint>

class TGrid;

// The rewrite a rule number runs, or null for rules that change nothing
// (0, 1, 2, 53, 54 and numbers outside the catalogue).
using RewriteMethod = void (TGrid::*)();
RewriteMethod RewriteOfRule(std::int32_t rule);

// Each family of rewrites names the rules it implements.
RewriteMethod StructuralRewriteOf(std::int32_t rule);
RewriteMethod WiringRewriteOf(std::int32_t rule);
RewriteMethod BangRewriteOf(std::int32_t rule);
