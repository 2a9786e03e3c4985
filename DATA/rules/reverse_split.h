#pragma once

#include "model/grid.h"
#include "rules/reverse_step.h"

// The split that a merge of a staircase of crosses, or a collapse of a fan
// of forks or joins, takes back. The merge leaves the merged cell in the
// first column of the block (the last for a join's fan) and the other
// columns plain; the split had put those columns in, whole. From the step
// `offered` on y, which gave z: z without those plain columns, with the
// step of `split` that puts them back.
void ProposeUnmerged(const TGrid& y, const TRuleStep& offered, const TGrid& z, TRuleNumber split, bool mergedLast,
                     TCandidates& out);
