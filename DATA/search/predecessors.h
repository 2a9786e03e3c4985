#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "model/grid.h"
#include "rules/rule_applicability.h"
#include "model/rule_number.h"
#include "search/successors.h"

// A term that may step to the goal-side term by one offered rule step, and
// the step to try: the generators propose, CheckedStep decides.
struct TPredecessorCandidate {
  TGrid term;
  TRuleStep step;
};
using TCandidates = std::vector<TPredecessorCandidate>;

// Whether the rule is offered on the region of x and turns x into the term
// written as `to`.
bool StepsTo(const TGrid& x, const TRuleStep& step, const std::string& to, TGrid& scratch);

// Calls visit(step, x) for terms x that step to y by the offered step
// `step` of x, in a fixed order, each checked forward; a term may come more
// than once. It finds every such x for the rules whose every step some
// offered step undoes at the region it left (14, 15, 24 to 31, 33, 51, 56 to
// 58) and for 3, 4 and 40, which the reverse generators take back whole.
// It finds x for rules 6 and 7 when the moved columns held single wires,
// for rule 5 when it took out one column such as rules 3 and 4 build, for
// 20 to 22 when both parts have wires on their left, and for 44 and 52 on
// wires written without annotation. A step by another rule, or in another
// shape, is found on the goal's side only when some offered step undoes
// it: where a rule drops what it took (the wires' bundling and annotation,
// any number of plain columns), its predecessors have no bound, and the
// search leaves them to the start's end. Returns early once stop is set.
template <typename Visit>
void ForEachPredecessor(const TGrid& y, TGrid& scratch, const std::atomic<bool>& stop, Visit visit);

// Where a step that undoes the step `made` of y, which gave z and left the
// region `left`, may start in z: that region, or the one it was made on;
// a step made on a leftwards region leaves none, so then also every
// region from the first column it took rightwards and from the last one
// leftwards.
std::vector<TRegion> UndoingRegions(const TGrid& y, const TRegion& made, const TRegion& left, const TGrid& z);

// Rule 5 on the column that the step `made` (rule 3 or 4) of y put into
// z, when rule 5 takes it out again.
std::optional<TRuleStep> DeletionOfInsertedColumn(const TGrid& y, const TRuleStep& made, const TGrid& z);

// False where the rule is known to add another number of columns: rules
// 3, 4 and 40, offered almost everywhere, add one, one and two.
inline bool MayAddColumns(TRuleNumber rule, std::int32_t added) {
  if (rule == kInsertIdentityBeforeRule || rule == kInsertIdentityAfterRule) return added == 1;
  if (rule == kEncloseInBangRule) return added == 2;
  return true;
}

// The candidates the reverse generators make for y (reverse_steps.h): on
// the whole term, and where a step of y is offered, which gave z.
void ReverseCandidates(const TGrid& y, TCandidates& out);
void ReverseCandidatesAt(const TGrid& y, const TRuleStep& offered, const TGrid& z, TCandidates& out);

// ForEachPredecessor in parts, so that the parts of one term can be shared
// out: for the offered steps of y (written as `text`) on one region, the
// predecessors that an undoing step reaches, visited at once, and the
// candidates of the reverse generators there, appended for later. The
// undoing steps are written into `back`, another grid than scratch.
template <typename Visit>
void ForEachUndonePredecessorAt(const TGrid& y, const std::string& text, const TRegion& region, TGrid& scratch,
                                TGrid& back, TCandidates& candidates, Visit&& visit) {
  // The steps that an offered step of y undoes: the region the step left,
  // or failing that the one it was made on, is where the undoing step
  // starts.
  ForEachSuccessorAt(y, region, scratch, [&](const TRuleStep& made, const TGrid& z, const TRegion& left) {
    ReverseCandidatesAt(y, made, z, candidates);
    // Offered on nearly every region, and cheap to settle: no step takes
    // off the box that rule 40 puts round a block, and only rule 5 takes
    // out the column that rule 3 or 4 put in.
    if (made.rule == kEncloseInBangRule) return;
    if (made.rule == kInsertIdentityBeforeRule || made.rule == kInsertIdentityAfterRule) {
      if (const std::optional<TRuleStep> deletion = DeletionOfInsertedColumn(y, made, z)) visit(*deletion, z);
      return;
    }
    for (const TRegion& undoing : UndoingRegions(y, made.region, left, z)) {
      TVec rules;
      ApplicableRules(z, rules, undoing);
      for (std::int32_t i = 0; i < rules.Count(); ++i) {
        const auto rule = static_cast<TRuleNumber>(rules.Get(i));
        if (!SearchTakesRule(rule) || !MayAddColumns(rule, y.ColumnCount() - z.ColumnCount())) continue;
        TRegion r = undoing;
        back.CopyWithRule(z, rule, r);
        if (back.ColumnCount() == y.ColumnCount() && back.ToText() == text) {
          visit(TRuleStep{rule, undoing}, z);
          return;
        }
      }
    }
  });
}

// Visits the candidates that do step to the term written as `text`, in order.
template <typename Visit>
void ForEachCheckedCandidate(const TCandidates& candidates, const std::string& text, TGrid& scratch,
                             const std::atomic<bool>& stop, Visit&& visit) {
  for (const TPredecessorCandidate& candidate : candidates) {
    if (stop.load(std::memory_order_relaxed)) return;
    if (StepsTo(candidate.term, candidate.step, text, scratch)) visit(candidate.step, candidate.term);
  }
}

template <typename Visit>
void ForEachPredecessor(const TGrid& y, TGrid& scratch, const std::atomic<bool>& stop, Visit visit) {
  const std::string text = y.ToText();
  TCandidates candidates;
  TGrid back;
  for (const TRegion& region : DistinctCellRegions(y)) {
    if (stop.load(std::memory_order_relaxed)) return;
    ForEachUndonePredecessorAt(y, text, region, scratch, back, candidates, visit);
  }
  if (stop.load(std::memory_order_relaxed)) return;
  ReverseCandidates(y, candidates);
  ForEachCheckedCandidate(candidates, text, scratch, stop, visit);
}
