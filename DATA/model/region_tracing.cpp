// Regions traced from column to column along the wires.
#include <algorithm>
#include <vector>

#include "model/grid.h"
#include "model/model_events.h"

namespace {

// Cell indices of a traceable region fit a span's 16-bit halves.
bool CellRunFits(const TRegion& r) {
  // MakeSpan masks each half to 16 bits, so a larger index would silently wrap to another cell. An
  // empty run, firstCell equal to endCell, is accepted.
  return r.firstCell >= 0 && r.firstCell <= r.endCell && r.endCell <= 0xFFFF;
}

// Counts the wires above a cell edge: the sum of the arities of the first `cells` cells. An edge
// past the column's end counts the whole column.
template <typename Arity>
std::int32_t WireOffset(TColumnView column, std::int32_t cells, Arity arity) {
  const std::int32_t n = std::min(cells, column.Count());
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < n; ++i) sum += arity(column.Get(i));
  return sum;
}

// The inverse of WireOffset: finds the cell that starts at a wire position, and whether the
// position falls on a cell edge. With arities 2, 0, 1, position 2 gives cell 2, aligned, and
// position 1 gives cell 0, not aligned.
template <typename Arity>
TGrid::WireCell CellAtWire(TColumnView column, std::int32_t position, Arity arity) {
  const std::int32_t count = column.Count();
  std::int32_t start = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t end = start + arity(column.Get(i));
    // The strict comparison passes over cells without wires on this side when they sit at the
    // position, so the cell found is the one that holds the next wire.
    if (end > position) return {i, start >= position};
    start = end;
  }
  // At or past the last wire the edge is the column's end, which cuts no cell.
  return {count, true};
}

}  // namespace

std::int32_t LeftWireOffset(TColumnView column, std::int32_t cells) { return WireOffset(column, cells, LeftArity); }

std::int32_t RightWireOffset(TColumnView column, std::int32_t cells) { return WireOffset(column, cells, RightArity); }

TGrid::WireCell CellAtLeftWire(TColumnView column, std::int32_t position) {
  return CellAtWire(column, position, LeftArity);
}

TGrid::WireCell CellAtRightWire(TColumnView column, std::int32_t position) {
  return CellAtWire(column, position, RightArity);
}

std::int32_t TGrid::LeftWireOffset(std::int32_t column, std::int32_t cells) const {
  return ::LeftWireOffset(Column(column), cells);
}

std::int32_t TGrid::RightWireOffset(std::int32_t column, std::int32_t cells) const {
  return ::RightWireOffset(Column(column), cells);
}

TGrid::WireCell TGrid::CellAtLeftWire(std::int32_t column, std::int32_t position) const {
  return ::CellAtLeftWire(Column(column), position);
}

namespace {
// Cell indices of a traced span fit its 16-bit halves.
constexpr std::int32_t kLastSpanCell = 0xFFFF;

// Carries a span to the neighbouring column by turning both edges into wire positions and looking
// up the cells there. If `from` has arities 1, 2, 1 and `to` has four cells of one wire, span 1 to
// 2 lies between wires 1 and 3 and becomes span 1 to 3. On failure top and bottom keep their old
// values.
template <typename CellAtWire, typename WireOffset>
bool CarrySpan(TColumnView from, TColumnView to, std::int32_t& top, std::int32_t& bottom, CellAtWire cellAt,
               WireOffset offset) {
  const TGrid::WireCell t = cellAt(to, offset(from, top));
  const TGrid::WireCell b = cellAt(to, offset(from, bottom));
  // Checking the lower edge is enough for the size limit, as the upper one never lies below it.
  if (!t.aligned || !b.aligned || b.index > kLastSpanCell) return false;
  top = t.index;
  bottom = b.index;
  return true;
}
}  // namespace

// Going right, the right wires of `from` meet the left wires of `to`; CarrySpanLeft swaps the
// sides.
bool CarrySpanRight(TColumnView from, TColumnView to, std::int32_t& top, std::int32_t& bottom) {
  return CarrySpan(from, to, top, bottom, ::CellAtLeftWire, ::RightWireOffset);
}

bool CarrySpanLeft(TColumnView from, TColumnView to, std::int32_t& top, std::int32_t& bottom) {
  return CarrySpan(from, to, top, bottom, ::CellAtRightWire, ::LeftWireOffset);
}

// A missing column reads as empty, after reporting that it was asked for.
TGrid::WireCell TGrid::CellAtRightWire(std::int32_t column, std::int32_t position) const {
  if (!HasColumn(column)) ReportModelEvent(ModelEvent::kNullColumn);
  return ::CellAtRightWire(Column(column), position);
}

// Walks the region's upper edge (top) and lower edge (bottom) from the
// anchor column to the far end, appending each column's span to spans when
// given. False at the first edge that would cut through a cell.
template <typename SpanList>
bool TGrid::TraceAcross(const TRegion& r, std::int32_t& top, std::int32_t& bottom, SpanList* spans) const {
  // On success top and bottom are left at the far column's span, which PointsFromRegion reads. On
  // failure, spans keeps the columns traced so far.
  top = r.firstCell;
  bottom = r.endCell;
  if (r.Rightwards()) {
    for (std::int32_t c = r.anchorEdge; c < r.farEdge; ++c) {
      if (spans) spans->Push(MakeSpan(top, bottom));
      // The far column is not carried further, since a cut beyond the region does not matter.
      if (c + 1 < r.farEdge && !CarrySpanRight(Column(c), Column(c + 1), top, bottom)) return false;
    }
  } else {
    // Column c lies between edges c and c + 1, so going from edge 3 to edge 1 visits columns 2 and
    // 1. Equal edges visit none and succeed.
    for (std::int32_t c = r.anchorEdge - 1; c >= r.farEdge; --c) {
      // Inserted at the front, because a selection lists its columns from left to right whichever
      // way it was traced.
      if (spans) spans->Insert(0, MakeSpan(top, bottom));
      if (c > r.farEdge && !CarrySpanLeft(Column(c), Column(c - 1), top, bottom)) return false;
    }
  }
  return true;
}

namespace {

// A region from outside (a file, the command line) may name columns the
// grid does not have; such a region describes nothing. The leftward walk
// beeps there, as it always has.
bool FitsGrid(const TRegion& r, std::int32_t columnCount) {
  // A grid of n columns has edges 0 to n, so an edge equal to columnCount is still inside.
  const bool inside = std::min(r.anchorEdge, r.farEdge) >= 0 &&
                      std::max(r.anchorEdge, r.farEdge) <= columnCount;
  if (!inside && !r.Rightwards()) ReportModelEvent(ModelEvent::kBeep);
  return inside && CellRunFits(r);
}

}  // namespace

template <typename SpanList>
bool TGrid::TraceSpans(const TRegion& r, SpanList& spans) const {
  // IsNone must be tested first: FitsGrid would take the -1 of an absent region for an edge off
  // the grid, and might beep.
  if (r.IsNone() || !FitsGrid(r, ColumnCount())) return false;
  spans.firstColumn = r.Rightwards() ? r.anchorEdge : r.farEdge;
  std::int32_t top, bottom;
  return TraceAcross(r, top, bottom, &spans);
}

std::optional<TSelection> TGrid::TraceSelection(const TRegion& r) const {
  std::optional<TSelection> spans(std::in_place);
  if (!TraceSpans(r, *spans)) return std::nullopt;
  return spans;
}

bool TGrid::TraceSelection(const TRegion& r, TInlineSelection& spans) const {
  // The tracing only adds spans, so a reused selection has to start empty. Its contents are
  // meaningful only when this returns true.
  spans.Clear();
  return TraceSpans(r, spans);
}

std::unique_ptr<TSelection> TGrid::SelectionOf(const TRegion& r) const {
  std::optional<TSelection> spans = TraceSelection(r);
  return spans ? std::make_unique<TSelection>(std::move(*spans)) : nullptr;
}

// Builds a region from three points, using only the cell of `vertical` and the column of
// `horizontal`. Anchor column 2, cell 3, with vertical cell 1 and horizontal column 4 gives edges
// 2 to 5 and cells 1 to 4; horizontal column 0 gives edges 3 to 0 instead. The anchor's own column
// is inside either way.
TRegion TGrid::RegionFromPoints(TCellPoint anchor, TCellPoint vertical, TCellPoint horizontal,
                                TRegion r) const {
  if (anchor.column == -1) {
    r.anchorEdge = -1;
    return r;
  }
  if (horizontal.column >= anchor.column) {
    r.anchorEdge = anchor.column;
    r.farEdge = horizontal.column + 1;
  } else {
    r.anchorEdge = anchor.column + 1;
    r.farEdge = horizontal.column;
  }
  r.firstCell = std::min(anchor.cell, vertical.cell);
  r.endCell = std::max(anchor.cell, vertical.cell) + 1;
  return r;
}

// Goes back from a region to its points. No region is a success that sets only the anchor's
// column; a region that cannot be traced returns false with the points untouched.
bool TGrid::PointsFromRegion(const TRegion& r, TCellPoint& anchor, TCellPoint& vertical,
                             TCellPoint& horizontal) const {
  if (r.IsNone()) {
    anchor.column = -1;
    return true;
  }
  if (!FitsGrid(r, ColumnCount())) return false;
  const std::int32_t anchorColumn = r.Rightwards() ? r.anchorEdge : r.anchorEdge - 1;
  std::int32_t top, bottom;
  // Only the lower edge at the far column is wanted, so no spans are collected. The cast names the
  // list type, which a bare nullptr could not.
  if (!TraceAcross(r, top, bottom, static_cast<TSelection*>(nullptr))) return false;
  anchor = {anchorColumn, r.firstCell};
  vertical = {anchorColumn, r.endCell - 1};
  horizontal = {r.Rightwards() ? r.farEdge - 1 : r.farEdge, bottom - 1};
  return true;
}

std::unique_ptr<TGrid> TGrid::ExtractSelection(const TSelection* spans) const {
  if (!spans) return nullptr;
  auto part = std::make_unique<TGrid>();
  for (std::int32_t i = 0; i < spans->Count(); ++i) {
    const CellSpan span = spans->Get(i);
    const std::int32_t c = spans->firstColumn + i;
    const TColumnView column = Column(c);
    const std::int32_t first = SpanFirst(span), end = SpanEnd(span);
    // The usual case copies the cells in one run. A reversed span also fails this test and appends
    // an empty column below, so the part keeps one column for each span.
    if (first <= end && end <= column.Count()) {
      part->AppendColumn(column.Cells().subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)));
      continue;
    }
    // A span past the column's end reads the missing cells as 0.
    std::vector<CellWord> cells;
    for (std::int32_t cell = first; cell < end; ++cell) cells.push_back(column.Get(cell));
    part->AppendColumn(cells);
  }
  return part;
}

// Compares the traced spans column by column, as the wires can widen or narrow a region away from
// its anchor. A region that cannot be traced contains nothing and is contained in nothing.
bool TGrid::RegionContains(const TRegion& inner, const TRegion& outer) const {
  const auto in = SelectionOf(inner);
  const auto out = SelectionOf(outer);
  if (!in || !out) return false;
  // Settled before the loop, so that SpanOf is asked only for columns that the outer selection
  // has.
  if (in->firstColumn < out->firstColumn || in->LastColumn() > out->LastColumn()) return false;
  for (std::int32_t c = in->firstColumn; c <= in->LastColumn(); ++c) {
    const CellSpan a = in->SpanOf(c), b = out->SpanOf(c);
    if (SpanFirst(a) < SpanFirst(b) || SpanEnd(a) > SpanEnd(b)) return false;
  }
  return true;
}
