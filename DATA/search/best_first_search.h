#pragma once

#include "model/grid.h"
#include "search/proof_search.h"

// From the start alone, the nearest terms to the goal first (by
// TermDistance, then fewer steps, then the order they were met in), within
// the limits' steps, time, memory and cancel. The chain found is not always
// a shortest one. When none is found, the result's `closest` holds the
// checked chain to the term met nearest the goal. The caller holds the
// text table's read scope (FindSteps does).
class TWorkerPool;
TSearchResult FindStepsBestFirst(const TGrid& from, const TGrid& to, const TSearchLimits& limits,
                                 TSearchObserver& observer, TWorkerPool& pool);
