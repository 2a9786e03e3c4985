#include "search/simplifier.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "model/proof.h"
#include "rules/proof_check.h"
#include "rules/rewrite.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "search/chain_proof.h"
#include "search/distinct_regions.h"

TTermSize SizeOf(const TGrid& term) {
  TTermSize size;
  const std::span<const CellWord> cells = term.AllCells();
  size.cells = static_cast<std::int32_t>(cells.size());
  size.columns = term.ColumnCount();
  size.crosses = static_cast<std::int32_t>(
      std::count_if(cells.begin(), cells.end(), [](CellWord cell) { return CellKind(cell) == ckCross; }));
  return size;
}

namespace {

// The cells a simplification may still rewrite: one run of cells per
// column of the term, empty where it may rewrite none.
struct TCellRun {
  std::int32_t first = 0, end = 0;
  bool Empty() const { return first >= end; }
};
using TZone = std::vector<TCellRun>;

TZone WholeTerm(const TGrid& term) {
  TZone zone(static_cast<std::size_t>(term.ColumnCount()));
  for (std::int32_t c = 0; c < term.ColumnCount(); ++c) zone[static_cast<std::size_t>(c)] = {0, term.Column(c).Count()};
  return zone;
}

TZone ZoneOf(const TGrid& term, const TSelection& selection) {
  TZone zone(static_cast<std::size_t>(term.ColumnCount()));
  for (std::int32_t c = selection.firstColumn; c <= selection.LastColumn(); ++c)
    if (term.HasColumn(c)) zone[static_cast<std::size_t>(c)] = {SpanFirst(selection.SpanOf(c)), SpanEnd(selection.SpanOf(c))};
  return zone;
}

bool ZoneHolds(const TZone& zone, const TSelection& selection) {
  for (std::int32_t c = selection.firstColumn; c <= selection.LastColumn(); ++c) {
    if (c < 0 || c >= static_cast<std::int32_t>(zone.size())) return false;
    const TCellRun run = zone[static_cast<std::size_t>(c)];
    const CellSpan span = selection.SpanOf(c);
    if (SpanFirst(span) < run.first || SpanEnd(span) > run.end) return false;
  }
  return true;
}

bool ZoneEmpty(const TZone& zone) {
  return std::all_of(zone.begin(), zone.end(), [](const TCellRun& run) { return run.Empty(); });
}

// What a step inside the zone leaves of it. A rewrite writes the columns
// before and behind the selected ones as they were, so those keep their
// runs. In the columns between, the step rewrote only cells of the zone, so
// the cells above and below the zone's run stayed: where the step kept the
// number of those columns, each keeps its run with the cells the step added
// or took away; where it added or removed columns, the runs keep off as
// many cells at the top and the bottom as any of the old columns had
// outside the zone, which never reaches outside it.
TZone ZoneAfter(const TGrid& before, const TGrid& after, const TSelection& rewritten, const TZone& zone) {
  const std::int32_t oldCount = before.ColumnCount(), newCount = after.ColumnCount();
  const std::int32_t leading = std::min(rewritten.firstColumn, newCount);
  const std::int32_t trailing = std::min(oldCount - 1 - rewritten.LastColumn(), newCount - leading);
  const auto runAt = [&](std::int32_t c) { return zone[static_cast<std::size_t>(c)]; };
  TZone next(static_cast<std::size_t>(newCount));
  for (std::int32_t c = 0; c < leading; ++c) next[static_cast<std::size_t>(c)] = runAt(c);
  for (std::int32_t k = 0; k < trailing; ++k)
    next[static_cast<std::size_t>(newCount - 1 - k)] = runAt(oldCount - 1 - k);
  const std::int32_t oldEnd = oldCount - trailing, newEnd = newCount - trailing;
  if (oldCount == newCount) {
    for (std::int32_t c = leading; c < newEnd; ++c) {
      const TCellRun run = runAt(c);
      if (run.Empty()) continue;
      const std::int32_t added = after.Column(c).Count() - before.Column(c).Count();
      next[static_cast<std::size_t>(c)] = {run.first, run.end + added};
    }
    return next;
  }
  std::int32_t above = 0, below = 0;
  for (std::int32_t c = leading; c < oldEnd; ++c) {
    const TCellRun run = runAt(c);
    if (run.Empty()) continue;
    above = std::max(above, run.first);
    below = std::max(below, before.Column(c).Count() - run.end);
  }
  for (std::int32_t c = leading; c < newEnd; ++c)
    next[static_cast<std::size_t>(c)] = {above, after.Column(c).Count() - below};
  return next;
}

bool RuleAllowed(const TSimplifyOptions& options, TRuleNumber rule) {
  if (!IsCatalogueRule(rule)) return false;
  return options.rules.empty() || std::find(options.rules.begin(), options.rules.end(), rule) != options.rules.end();
}

// The allowed step inside the zone that leaves the smallest term smaller
// than the term; none when no step shrinks it.
struct TShrinkingStep {
  TRuleStep step;
  TSelection selection;  // the cells it rewrote, in the term before it
  TGrid term;
  TTermSize size;
};

// Why a simplification stops before no step shrinks: the time is up, or
// the observer asks it to.
class TStopWatch {
 public:
  using TClock = std::chrono::steady_clock;
  explicit TStopWatch(const TSimplifyOptions& options) : observer_(options.observer) {
    if (options.seconds)
      deadline_ = TClock::now() + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(*options.seconds));
  }
  std::optional<TSimplifyResult::End> Stop() const {
    if (observer_ != nullptr && observer_->Cancelled()) return TSimplifyResult::End::kCancelled;
    if (deadline_ && TClock::now() >= *deadline_) return TSimplifyResult::End::kTimeLimit;
    return std::nullopt;
  }
  void StepsTaken(std::size_t steps) const {
    if (observer_ == nullptr) return;
    TSearchProgress progress;
    progress.depth = static_cast<std::int32_t>(steps);
    observer_->Progress(progress);
  }

 private:
  TSearchObserver* observer_;
  std::optional<TClock::time_point> deadline_;
};

// The smallest step, or why the search for it stopped: looked at before
// each region, since one step on a wide term tries many.
std::optional<TShrinkingStep> SmallestStep(const TGrid& term, const TZone& zone, const TSimplifyOptions& options,
                                           const TStopWatch& watch, std::optional<TSimplifyResult::End>& stopped) {
  std::optional<TShrinkingStep> best;
  TTermSize bound = SizeOf(term);
  TGrid scratch;
  std::vector<TRegion> regions;
  if (!DistinctCellRegions(term, regions, [&](std::uint64_t) { return !(stopped = watch.Stop()); }))
    return std::nullopt;
  for (const TRegion& region : regions) {
    if ((stopped = watch.Stop())) return std::nullopt;
    const TSelectedRegion selected = TSelectedRegion::Of(term, region);
    if (!selected.traced || !ZoneHolds(zone, *selected.traced)) continue;
    TVec offered;
    ApplicableRulesOfSelection(term, offered, selected);
    for (std::int32_t i = 0; i < offered.Count(); ++i) {
      const auto rule = static_cast<TRuleNumber>(offered.Get(i));
      if (!RuleAllowed(options, rule)) continue;
      RewriteInto(term, rule, selected, scratch);
      const TTermSize size = SizeOf(scratch);
      if (size >= bound) continue;
      bound = size;
      best = TShrinkingStep{{rule, region}, *selected.traced, scratch, size};
    }
  }
  return best;
}

// The number of leading steps that re-derive from the term as a proof
// check re-derives them, each giving the term the chain says it gives.
std::size_t StepsThatRederive(const TGrid& start, const std::vector<TSimplifyStep>& chain) {
  std::vector<TRuleStep> steps;
  for (const TSimplifyStep& found : chain) steps.push_back(found.step);
  const std::unique_ptr<TProof> proof = ChainProof(start, steps);
  std::size_t held = 0;
  for (std::int32_t i = 1; i < proof->StepCount(); ++i, ++held) {
    const TStep& step = *proof->Step(i);
    if (!RederivationProblem(*proof->Step(i - 1), i - 1, step).empty()) break;
    if (step.grid->ToText() != chain[held].term) break;
  }
  return held;
}

}  // namespace

TSimplifyResult Simplify(const TGrid& term, const TSimplifyOptions& options) {
  TSimplifyResult result;
  result.before = SizeOf(term);
  TGrid current(term);
  TZone zone = WholeTerm(term);
  if (options.region) {
    const std::optional<TSelection> traced = term.TraceSelection(*options.region);
    zone = traced ? ZoneOf(term, *traced) : TZone(static_cast<std::size_t>(term.ColumnCount()));
  }
  using TEnd = TSimplifyResult::End;
  result.end = TEnd::kNoStepShrinks;
  const TStopWatch watch(options);
  while (true) {
    if (ZoneEmpty(zone)) {
      // Without a region it is the term that is gone, where nothing applies.
      result.end = options.region && !result.steps.empty() ? TEnd::kRegionGone : TEnd::kNoStepShrinks;
      break;
    }
    std::optional<TSimplifyResult::End> stopped;
    std::optional<TShrinkingStep> next = SmallestStep(current, zone, options, watch, stopped);
    if (stopped) {
      result.end = *stopped;
      break;
    }
    if (!next) break;
    if (options.maxSteps && static_cast<std::int32_t>(result.steps.size()) >= *options.maxSteps) {
      result.end = TEnd::kStepLimit;
      break;
    }
    zone = ZoneAfter(current, next->term, next->selection, zone);
    result.steps.push_back({next->step, next->term.ToText()});
    current = std::move(next->term);
    watch.StepsTaken(result.steps.size());
  }
  const std::size_t held = StepsThatRederive(term, result.steps);
  if (held < result.steps.size()) {
    result.steps.resize(held);
    result.end = TEnd::kCheckFailed;
    current.Parse(held == 0 ? term.ToText() : result.steps.back().term);
  }
  result.after = SizeOf(current);
  return result;
}
