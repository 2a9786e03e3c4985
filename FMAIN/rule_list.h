#pragma once

#include "grid.h"
#include "tvec.h"

// The rule numbers the menu offers for a region, in menu order, with the
// separator marker between groups.
TVec RuleListFor(const TGrid& grid, const TRegion& region);
