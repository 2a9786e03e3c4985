/*
 * Keeps the glyph table in the README and the one in the code the same, and tries out the table's
 * samples. The first test compares the README's table, cut out line by line, with the generated
 * Markdown. The second parses each sample and looks in it for the cell or character the entry
 * describes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/grid.h"
#include "model/notation_table.h"
#include "session/read_back.h"

namespace {
// The README's table of glyphs, from its header row to the blank line.
std::string ReadmeTable() {
  std::ifstream readme(VANTIK_README);
  std::string line, table;
  bool inside = false;
  while (std::getline(readme, line)) {
    if (line == "| glyph | in, out | draws |") inside = true;
    if (!inside) continue;
    if (line.empty()) break;
    table += line + "\n";
  }
  return table;
}
}  // namespace

TEST(NotationTable, IsTheTableTheReadmeTeaches) {
  const std::string readme = ReadmeTable();
  ASSERT_FALSE(readme.empty()) << "no glyph table in " << VANTIK_README;
  EXPECT_EQ(readme, NotationTableMarkdown()) << "the README's table should read:\n" << NotationTableMarkdown();
}

TEST(NotationTable, EverySampleReadsBackAndShowsItsGlyph) {
  for (const TNotationEntry& entry : NotationTable()) {
    EXPECT_FALSE(ReadBack(entry.sample).firstDifference) << entry.sample;
    TGrid grid;
    grid.Parse(entry.sample);
    // An entry that shows no cell has nothing to select, so the first character of its first form
    // is looked for in the sample text.
    if (entry.shown.IsNone()) {
      EXPECT_NE(entry.sample.find(entry.forms[0].substr(0, 1)), std::string_view::npos) << entry.sample;
      continue;
    }
    const auto selection = grid.SelectionOf(entry.shown);
    ASSERT_TRUE(selection) << entry.forms[0];
    const std::string cell = CellToText(grid.Cell(selection->firstColumn, SpanFirst(selection->Get(0))));
    EXPECT_EQ(cell.substr(0, 1), entry.forms[0]) << entry.sample;
  }
}
