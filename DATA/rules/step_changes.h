#pragma once

#include <optional>

#include "model/grid.h"
#include "model/region.h"
#include "model/proof.h"
#include "model/step.h"

// The cells of a step's term that making the step rewrote, for showing
// what changed. A rule step that re-derives from the step before answers
// the region its rule left, where that traces to cells; every other step
// (hand-made, not re-deriving, or leaving a region that does not trace)
// answers the cells that differ from the step before. None when nothing
// of the step's term is new. A stored region that reaches outside its term
// is reported as the model's events, as tracing it always is.
std::optional<TSelection> ChangedCells(const TStep& previous, const TStep& step);

// The cells of `after` that differ from `before`: the columns between the
// columns both share at their start and at their end. Where both have as
// many columns, each such column keeps only the cells between those it
// shares at its top and bottom with the same column of `before`. None when
// `after` has no such cell.
std::optional<TSelection> DifferingCells(const TGrid& before, const TGrid& after);

// The changed cells of step `index` of the proof; none for step 0 and for
// an index the proof does not have.
std::optional<TSelection> ChangedCells(const TProof& proof, std::int32_t index);
