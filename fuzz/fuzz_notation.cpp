// Any bytes as a term: reading, writing back and tracing regions must stay
// inside the grid's memory, and what is read writes back as text that reads
// as itself.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/grid.h"
#include "model/text_table.h"

namespace {
std::int32_t Take(const std::uint8_t*& data, std::size_t& size) {
  std::int32_t value = 0;
  const std::size_t n = size < 4 ? size : 4;
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value % 64;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool tableReady = (CreateTextTable(), true);
  (void)tableReady;
  const TRegion region{Take(data, size), Take(data, size), Take(data, size), Take(data, size)};
  const std::string text(reinterpret_cast<const char*>(data), size);

  TGrid grid;
  grid.Parse(text);
  const std::string written = grid.ToText();
  TGrid again;
  again.Parse(written);
  if (again.ColumnCount() > grid.ColumnCount()) __builtin_trap();
  if (again.ToText() != written) __builtin_trap();

  const auto selection = grid.SelectionOf(region);
  const auto part = grid.ExtractSelection(selection.get());
  if (part) (void)part->ToText();
  // The points of a region rebuild a region that selects the same cells (a
  // one-column region dragged leftwards comes back as the rightward one).
  TCellPoint p0, p1, p2;
  const bool hasCells = region.anchorEdge != region.farEdge && region.firstCell < region.endCell;
  if (grid.PointsFromRegion(region, p0, p1, p2) && !region.IsNone() && hasCells) {
    const auto rebuilt = grid.SelectionOf(grid.RegionFromPoints(p0, p1, p2));
    if (!selection || !rebuilt || !(*rebuilt == *selection) || rebuilt->firstColumn != selection->firstColumn)
      __builtin_trap();
  }
  (void)grid.RegionContains(TRegion{region.anchorEdge, region.farEdge, 0, 1}, region);
  return 0;
}
