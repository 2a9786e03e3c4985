#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "search/distinct_regions.h"
#include "model/grid.h"
#include "tests/data/random_terms.h"
#include "rules/rule_applicability.h"

namespace {

std::vector<std::uint32_t> SelectionKey(const TGrid& term, const TRegion& region) {
  const auto selection = term.SelectionOf(region);
  std::vector<std::uint32_t> key{static_cast<std::uint32_t>(selection->firstColumn)};
  for (std::int32_t i = 0; i < selection->Count(); ++i) key.push_back(selection->Get(i));
  return key;
}

// What the list stands for: of every region that selects cells, in order,
// the first that selects its cells.
std::vector<TRegion> FirstRegionOfEachSelection(const TGrid& term) {
  std::vector<TRegion> regions;
  std::set<std::vector<std::uint32_t>> seen;
  for (const TRegion& region : AllRegions(term))
    if (RegionSelectsCells(term, region) && seen.insert(SelectionKey(term, region)).second) regions.push_back(region);
  return regions;
}

// Columns of any cells, their wires meeting or not: cells with no wires
// on a side, edges that cut through cells, tall columns.
void MakeUnevenTerm(TGrid& term, std::mt19937& random) {
  term.Parse("");
  const std::int32_t columns = 1 + static_cast<std::int32_t>(random() % 6);
  for (std::int32_t c = 0; c < columns; ++c) {
    std::vector<CellWord> cells;
    const std::uint32_t count = 1 + random() % 5;
    for (std::uint32_t i = 0; i < count; ++i)
      cells.push_back(MakeCell(1 + random() % 15, random() % 3, random() % 3, random() % 2));
    term.AppendColumn(cells);
  }
}

std::string Text(const std::vector<TRegion>& regions) {
  std::string out;
  for (const TRegion& r : regions)
    out += std::to_string(r.anchorEdge) + "," + std::to_string(r.farEdge) + "," + std::to_string(r.firstCell) + "," +
           std::to_string(r.endCell) + " ";
  return out;
}

}  // namespace

// The order decides which chain a search finds first, so it must be the
// order of the regions themselves, and no selection may be missing or twice.
TEST(DistinctRegions, TheFirstRegionOfEverySelectionInOrder) {
  std::mt19937 random(19);
  TGrid term;
  for (int n = 0; n < 300; ++n) {
    if (n % 2 == 0) {
      MakeRandomTerm(term, random);
    } else {
      MakeUnevenTerm(term, random);
    }
    ASSERT_EQ(Text(DistinctCellRegions(term)), Text(FirstRegionOfEachSelection(term))) << term.ToText();
  }
}

TEST(DistinctRegions, FixedTerms) {
  const char* const terms[] = {"x.x.x.x", "-.-", "!--._---.)--.--", "<.>", "-3.x21.-3", "-.:01a:.-", "o.-"};
  TGrid term;
  for (const char* text : terms) {
    term.Parse(text);
    EXPECT_EQ(Text(DistinctCellRegions(term)), Text(FirstRegionOfEachSelection(term))) << text;
  }
}

// A list of many regions asks before it grows, and stops where it is told.
TEST(DistinctRegions, AsksBeforeTakingRoomAndStopsWhenRefused) {
  TGrid term;
  std::string text = "x";
  for (int i = 1; i < 120; ++i) text += ".x";
  term.Parse(text);
  const std::vector<TRegion> all = DistinctCellRegions(term);
  ASSERT_GT(all.size() * sizeof(TRegion), std::size_t{64} << 10);

  std::vector<TRegion> regions;
  std::uint64_t told = 0;
  EXPECT_TRUE(DistinctCellRegions(term, regions, [&](std::uint64_t bytes) {
    told = bytes;
    return true;
  }));
  EXPECT_EQ(regions, all);
  EXPECT_GE(told, regions.capacity() * sizeof(TRegion)) << "the finished list's room is told last";

  const std::uint64_t allowed = std::uint64_t{16} << 10;
  std::uint64_t most = 0;
  std::vector<TRegion> cut;
  EXPECT_FALSE(DistinctCellRegions(term, cut, [&](std::uint64_t bytes) {
    most = std::max(most, bytes);
    return bytes <= allowed;
  }));
  EXPECT_LE(cut.capacity() * sizeof(TRegion), allowed) << "it took room it was refused";
  EXPECT_GT(most, allowed);

  int calls = 0;
  EXPECT_FALSE(DistinctCellRegions(term, cut, [&](std::uint64_t) { return ++calls < 5; }));
  EXPECT_EQ(calls, 5) << "asked again after it was told to stop";
}
