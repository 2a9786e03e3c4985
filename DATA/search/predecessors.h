#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "model/grid.h"
#include "rules/reverse_step.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "search/successors.h"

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

// False where the rule's row says it adds another number of columns.
inline bool MayAddColumns(const TRuleSpec& row, std::int32_t added) {
  return row.reverse.addsColumns == kAnyColumns || row.reverse.addsColumns == added;
}

// The candidates the rows' reverse generators make for y: on the whole
// term, and on one region of it that selects cells.
void ReverseCandidates(const TGrid& y, TCandidates& out);
void ReverseCandidatesOn(const TGrid& y, const TRegion& region, TCandidates& out);

// ForEachPredecessor in parts, so that the parts of one term can be shared
// out: for the offered steps of y (written as `text`) on one region, the
// predecessors that an undoing step reaches, visited at once, and the
// candidates of the reverse generators there, appended for later. The
// undoing steps are written into `back`, another grid than scratch.
template <typename Visit>
void ForEachUndonePredecessorAt(const TGrid& y, const std::string& text, const TRegion& region, TGrid& scratch,
                                TGrid& back, TCandidates& candidates, Visit&& visit) {
  ReverseCandidatesOn(y, region, candidates);
  // The steps that an offered step of y undoes: the region the step left,
  // or failing that the one it was made on, is where the undoing step
  // starts, unless the rule's row names the one undoing step (cheap to
  // settle for the rules offered nearly everywhere).
  ForEachSuccessorAt(y, region, scratch, [&](const TRuleStep& made, const TGrid& z, const TRegion& left) {
    const TRuleSpec& row = *RuleSpecOf(made.rule);
    if (row.reverse.whereOffered) row.reverse.whereOffered(y, made, z, candidates);
    if (row.reverse.undoing) {
      if (const std::optional<TRuleStep> undoing = row.reverse.undoing(y, made, z)) visit(*undoing, z);
      return;
    }
    for (const TRegion& undoing : UndoingRegions(y, made.region, left, z)) {
      TVec rules;
      ApplicableRules(z, rules, undoing);
      for (std::int32_t i = 0; i < rules.Count(); ++i) {
        const auto rule = static_cast<TRuleNumber>(rules.Get(i));
        if (!SearchTakesRule(rule) || !MayAddColumns(*RuleSpecOf(rule), y.ColumnCount() - z.ColumnCount()))
          continue;
        RewriteInto(z, rule, undoing, back);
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
