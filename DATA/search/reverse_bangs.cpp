#include "search/reverse_steps.h"

#include "rules/rewrite_helpers.h"
#include "model/rule_number.h"

std::vector<std::vector<CellWord>> WireBundlings(std::int32_t wires) {
  if (wires <= 0) return {{}};
  std::vector<std::vector<CellWord>> all;
  for (std::int32_t first = 1; first <= wires && first < 16; ++first)
    for (std::vector<CellWord>& rest : WireBundlings(wires - first)) {
      rest.insert(rest.begin(), MakeWire(first));
      all.push_back(std::move(rest));
    }
  return all;
}

bool TraceBox(const TGrid& y, std::int32_t column, std::int32_t index, TBoxTrace& box) {
  const CellWord bang = y.Cell(column, index);
  if (CellKind(bang) != ckBang) return false;
  box = {column, index, {}, -1, -1};
  std::int32_t position = y.RightWireOffset(column, index);
  for (std::int32_t c = column + 1; c < y.ColumnCount(); ++c) {
    const TGrid::WireCell at = y.CellAtLeftWire(c, position);
    if (!at.aligned) return false;
    const CellWord cell = y.Cell(c, at.index);
    if (CellCount1(cell) != CellCount1(bang)) return false;
    if (CellKind(cell) == ckClose) {
      box.closeColumn = c;
      box.closeIndex = at.index;
      return true;
    }
    if (CellKind(cell) != ckBlank) return false;
    box.markers.push_back(at.index);
    position = y.RightWireOffset(c, at.index);
  }
  return false;
}

namespace {

// Cells are compared as the notation writes them: a parsed wire and a built
// one differ in a count that nothing reads.
bool Writes(CellWord cell, CellWord as) { return CellToText(cell) == CellToText(as); }

bool PlainWiresAt(const TGrid& y, std::int32_t column, std::int32_t first, std::int32_t count) {
  for (std::int32_t i = first; i < first + count; ++i)
    if (!Writes(y.Cell(column, i), MakeWire(1))) return false;
  return first + count <= y.Column(column).Count();
}

// Rule 40: the box of size 1 that runs its one wire along the top of the
// block it was put round.
void ReverseEnclose(const TGrid& y, const TBoxTrace& box, TCandidates& out) {
  if (CellCount1(y.Cell(box.bangColumn, box.bangIndex)) != 1 || box.markers.empty()) return;
  TGrid x(y);
  for (std::size_t m = 0; m < box.markers.size(); ++m) {
    const std::int32_t c = box.bangColumn + 1 + static_cast<std::int32_t>(m);
    if (!Writes(y.Cell(c, box.markers[m] + 1), MakeWire(1))) return;
    x.ReplaceCells(c, box.markers[m], box.markers[m] + 2, {});
  }
  x.DeleteColumn(box.closeColumn);
  x.DeleteColumn(box.bangColumn);
  const std::int32_t a = box.bangColumn, n = static_cast<std::int32_t>(box.markers.size());
  const std::int32_t first = box.markers.front(), last = box.markers.back();
  for (std::int32_t end = first + 1; end <= x.Column(a).Count(); ++end)
    out.push_back({x, {kEncloseInBangRule, {a, a + n, first, end}}});
  for (std::int32_t end = last + 1; end <= x.Column(a + n - 1).Count(); ++end)
    out.push_back({x, {kEncloseInBangRule, {a + n, a, last, end}}});
}

// Rule 44: the box round one cross of its own wires with as many passing.
void ReverseBangCross(const TGrid& y, const TBoxTrace& box, TCandidates& out) {
  if (box.markers.size() != 1) return;
  const std::int32_t r = static_cast<std::int32_t>(CellCount1(y.Cell(box.bangColumn, box.bangIndex)));
  const std::int32_t middle = box.bangColumn + 1, marker = box.markers[0];
  if (r < 1 || !Writes(y.Cell(middle, marker + 1), MakeCross(r, r))) return;
  for (const std::vector<CellWord>& wires : WireBundlings(r)) {
    TGrid x(y);
    x.ReplaceCells(middle, marker, marker + 2, wires);
    x.DeleteColumn(box.closeColumn);
    x.DeleteColumn(box.bangColumn);
    const std::int32_t end = marker + static_cast<std::int32_t>(wires.size());
    out.push_back({x, {kIntroduceBangCrossRule, {box.bangColumn, box.bangColumn + 1, marker, end}}});
  }
}

// Rule 52: the box holding a join then a fork, made from one to four
// columns of wires (plain columns added behind up to four), or from more
// whose fifth on became plain wires.
void ReverseBangJoinFork(const TGrid& y, const TBoxTrace& box, TCandidates& out) {
  const std::int32_t a = box.bangColumn;
  const std::int32_t d = static_cast<std::int32_t>(CellCount1(y.Cell(a, box.bangIndex)));
  if (d < 1 || box.markers.size() != 2) return;
  if (!Writes(y.Cell(a + 1, box.markers[0] + 1), MakeJoin(d)) || !Writes(y.Cell(a + 2, box.markers[1] + 1), MakeFork(d)))
    return;
  if (!PlainWiresAt(y, a, box.bangIndex + 1, d) || !PlainWiresAt(y, a + 3, box.closeIndex + 1, d)) return;
  // The selected cells of each column the box took: where they start and
  // how many cells of y they became.
  struct TSpanOfY {
    std::int32_t first, cells;
  };
  std::vector<TSpanOfY> spans{{box.bangIndex, d + 1}, {box.markers[0], 2}, {box.markers[1], 2}, {box.closeIndex, d + 1}};
  std::int32_t position = y.RightWireOffset(a + 3, box.closeIndex);
  for (std::int32_t c = a + 4; c < y.ColumnCount(); ++c) {
    const TGrid::WireCell at = y.CellAtLeftWire(c, position);
    if (!at.aligned || !PlainWiresAt(y, c, at.index, d)) break;
    spans.push_back({at.index, d});
    position = y.RightWireOffset(c, at.index);
  }
  const std::vector<std::vector<CellWord>> bundlings = WireBundlings(d);
  for (std::size_t n = 1; n <= spans.size(); ++n) {
    ForEachBundlingChoice(bundlings.size(), n, [&](const std::vector<std::size_t>& choice) {
      TGrid x(y);
      for (std::size_t k = n; k-- > 0;) {
        const std::int32_t c = a + static_cast<std::int32_t>(k);
        x.ReplaceCells(c, spans[k].first, spans[k].first + spans[k].cells, bundlings[choice[k]]);
      }
      for (std::size_t k = 4; k-- > n;) x.DeleteColumn(a + static_cast<std::int32_t>(k));
      const std::int32_t end = spans[0].first + static_cast<std::int32_t>(bundlings[choice[0]].size());
      out.push_back({x, {kIntroduceBangJoinForkRule, {a, a + static_cast<std::int32_t>(n), spans[0].first, end}}});
    });
  }
}

}  // namespace

void ReverseNewBangs(const TGrid& y, TCandidates& out) {
  for (std::int32_t c = 0; c < y.ColumnCount(); ++c)
    for (std::int32_t i = 0; i < y.Column(c).Count(); ++i) {
      TBoxTrace box;
      if (!TraceBox(y, c, i, box)) continue;
      ReverseEnclose(y, box, out);
      ReverseBangCross(y, box, out);
      ReverseBangJoinFork(y, box, out);
    }
}
