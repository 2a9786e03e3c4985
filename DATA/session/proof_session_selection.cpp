// The selection on the shown step, and the region a step keeps of it.
#include "session/proof_session.h"

bool TProofSession::CanSelect() const {
  if (atLastStep_) return true;
  const TStep* next = proof_->Step(currentIndex_ + 1);
  return !next || next->rule == kManualRule;
}

TRegion TProofSession::CurrentRegion() const {
  const TStep* step = CurrentStep();
  if (!step) return {};
  return step->grid->RegionFromPoints(points_.anchor, points_.vertical, points_.horizontal);
}

TSelectedRegion TProofSession::Traced(const TGrid& grid, const TRegion& region) {
  ++work_.regionTraces;
  return TSelectedRegion::Of(grid, region);
}

void TProofSession::Select(const TSelectionPoints& points, TSelectedRegion selected) {
  points_ = points;
  selected_ = std::move(selected);
  offered_.reset();
  offeredLemmas_.reset();
}

bool TProofSession::SetSelection(const TSelectionPoints& points, bool record) {
  TStep* step = CurrentStep();
  if (!step) return false;
  if (points.anchor.column == -1) {
    const bool had = selected_.traced.has_value();
    Select(points, {});
    if (record) {
      TRegion none = step->region;
      none.anchorEdge = -1;
      RecordRegion(*step, none);
    }
    return had;
  }
  const TRegion region = step->grid->RegionFromPoints(points.anchor, points.vertical, points.horizontal);
  TSelectedRegion traced = Traced(*step->grid, region);
  if (!traced.traced) return false;
  Select(points, std::move(traced));
  if (record) RecordRegion(*step, region);
  return true;
}

bool TProofSession::ClearSelection() {
  TSelectionPoints none = points_;
  none.anchor.column = -1;
  return SetSelection(none, true);
}

std::optional<TGrid> TProofSession::SelectedBlock() const {
  const TStep* step = CurrentStep();
  if (!Selection() || !step || !step->grid) return std::nullopt;
  TGrid block = *step->grid->ExtractSelection(Selection());
  // A block may end in columns the wires of its cells do not reach; a
  // term's text holds none, so the term is as its file will read.
  block.DropEmptyColumnsAtEnd();
  return block;
}

// A step's region is what the next step's rule was applied to, so a step
// made from it may now derive differently. Away from the last step the
// choice is part of the document.
void TProofSession::RecordRegion(TStep& step, const TRegion& region) {
  const bool changed = !(step.region == region);
  step.region = region;
  if (!atLastStep_) ChangedBesideHistory();
  if (changed && !atLastStep_) TellStepsChanged(currentIndex_ + 1);
}
