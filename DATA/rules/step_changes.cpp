// What a step changed in the term of the step before it.
#include "rules/step_changes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>

#include "rules/proof_check.h"
#include "rules/rule_applicability.h"

namespace {

// A span holds 16-bit cell indices.
constexpr std::int32_t kLastSpanCell = 0xFFFF;

// How many items two sequences of lengths a and b share at their start,
// and then at their end without reaching back into the shared start.
struct TSharedEnds {
  std::int32_t atStart = 0;
  std::int32_t atEnd = 0;
};

TSharedEnds SharedEnds(std::int32_t a, std::int32_t b, const std::function<bool(std::int32_t, std::int32_t)>& same) {
  const std::int32_t shorter = std::min(a, b);
  TSharedEnds shared;
  while (shared.atStart < shorter && same(shared.atStart, shared.atStart)) ++shared.atStart;
  while (shared.atEnd < shorter - shared.atStart && same(a - 1 - shared.atEnd, b - 1 - shared.atEnd)) ++shared.atEnd;
  return shared;
}

bool SameColumn(TColumnView a, TColumnView b) { return std::ranges::equal(a.Cells(), b.Cells()); }

// The changed cells of column c of `after`: all of them, or with
// `correspond` those that differ from column c of `before`.
CellSpan ChangedSpan(const TGrid& before, const TGrid& after, std::int32_t c, bool correspond) {
  const TColumnView now = after.Column(c);
  std::int32_t top = 0, bottom = now.Count();
  if (correspond) {
    const TColumnView was = before.Column(c);
    const TSharedEnds shared =
        SharedEnds(was.Count(), now.Count(), [&](std::int32_t i, std::int32_t j) { return was.Get(i) == now.Get(j); });
    top = shared.atStart;
    bottom -= shared.atEnd;
  }
  top = std::min(top, kLastSpanCell);
  bottom = std::clamp(bottom, top, kLastSpanCell);
  return MakeSpan(static_cast<std::uint32_t>(top), static_cast<std::uint32_t>(bottom));
}

// The region the step's rule leaves when it re-derives the step from the
// step before, traced in the step's term; none otherwise.
std::optional<TSelection> TracedRegionLeft(const TStep& previous, const TStep& step) {
  TRegion left;
  if (!RederivationProblem(previous, step.number - 1, step, &left).empty() || !RegionSelectsCells(*step.grid, left))
    return std::nullopt;
  return step.grid->TraceSelection(left);
}

}  // namespace

std::optional<TSelection> DifferingCells(const TGrid& before, const TGrid& after) {
  const TSharedEnds shared = SharedEnds(before.ColumnCount(), after.ColumnCount(), [&](std::int32_t i, std::int32_t j) {
    return SameColumn(before.Column(i), after.Column(j));
  });
  const bool correspond = before.ColumnCount() == after.ColumnCount();
  TSelection changed;
  changed.firstColumn = shared.atStart;
  bool anyCell = false;
  for (std::int32_t c = shared.atStart; c < after.ColumnCount() - shared.atEnd; ++c) {
    const CellSpan span = ChangedSpan(before, after, c, correspond);
    anyCell = anyCell || SpanFirst(span) < SpanEnd(span);
    changed.Push(span);
  }
  if (!anyCell) return std::nullopt;
  return changed;
}

std::optional<TSelection> ChangedCells(const TStep& previous, const TStep& step) {
  if (std::optional<TSelection> traced = TracedRegionLeft(previous, step)) return traced;
  return DifferingCells(*previous.grid, *step.grid);
}

std::optional<TSelection> ChangedCells(const TProof& proof, std::int32_t index) {
  const TStep* previous = proof.Step(index - 1);
  const TStep* step = proof.Step(index);
  if (index <= 0 || !previous || !step) return std::nullopt;
  return ChangedCells(*previous, *step);
}
