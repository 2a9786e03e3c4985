#pragma once

#include <cstdint>

#include "model/grid.h"

// How far a term is from a goal, for a search that grows the nearest terms
// first: an edit distance over their columns, where putting in or taking
// out a column costs its cells and one more, and one column turned into
// another costs the edit distance of their cells (a cell of the same kind
// with other counts or label costs 1, another kind 2, a cell put in or
// taken out 2). Zero only for equal terms.
std::int64_t TermDistance(const TGrid& term, const TGrid& goal);
