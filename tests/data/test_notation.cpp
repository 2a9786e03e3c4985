#include <gtest/gtest.h>

#include <string>

#include "model/grid.h"
#include "model/text_table.h"
#include "rules/rewrite.h"
#include "rules/rule_numbers.h"

namespace {

// A column written as "kind(c1,c2,c3)label|..." to compare parses cell by cell.
std::string Describe(const TGrid& grid) {
  // A slash stands between columns, so a trailing one shows an empty last column, as for "-..".
  std::string out;
  for (std::int32_t c = 0; c < grid.ColumnCount(); ++c) {
    if (c) out += " / ";
    const TColumnView column = grid.Column(c);
    for (std::int32_t i = 0; i < column.Count(); ++i) {
      const CellWord w = column.Get(i);
      if (i) out += " ";
      out += std::to_string(CellKind(w)) + "(" + std::to_string(CellCount1(w)) + "," +
             std::to_string(CellCount2(w)) + "," + std::to_string(CellCount3(w)) + ")";
      if (!CellLabel(w).empty()) out += "[" + CellLabel(w) + "]";
      // Decided by the line count and not by the text, so an annotation that is present but empty
      // shows as ''.
      if (CellLineCount(w) > 0) out += "'" + CellAnnotation(w) + "'";
    }
  }
  return out;
}

std::string Normalized(std::string_view text) {
  TGrid grid;
  grid.Parse(text);
  return grid.ToText();
}

}  // namespace

TEST(Notation, WorkedExamples) {
  struct Case {
    std::string text;
    std::string columns;
    std::string written;
  };
  const Case cases[] = {
      {"<-.-[t].>-", "3(1,1,0) 1(1,1,0) / 1(1,1,0) 12(1,1,1)[t]'' / 4(1,1,0) 1(1,1,0)", "<-.-[t].>-"},
      {"x12'swap'", "2(1,2,0)'swap'", "x12'swap'"},
      {":21a:.K", "14(2,1,0)[a]'' / 8(1,1,0)", ":21a:.K"},
      {"[f]213", "12(2,1,3)[f]''", "[f]213"},
      {"-23", "1(2,1,0)", "-2"},
      {")2", "7(2,0,0)", ")20"},
      {"[]", "12(1,1,1)[_]''", "[_]"},
      // A term reads as what writing it and reading it again gives: the
      // atom :?: keeps no third count, the wire -3 has a second count of 1,
      // and empty columns at the end are not written.
      {"z", "14(1,1,0)[?]''", ":?:"},
      {"x03", "1(3,1,0)", "-3"},
      {"-..", "1(1,1,0)", "-"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    TGrid grid;
    grid.Parse(c.text);
    EXPECT_EQ(Describe(grid), c.columns) << c.text;
    EXPECT_EQ(grid.ToText(), c.written) << c.text;
  }
}

TEST(Notation, FirstExampleWiresMeet) {
  TGrid grid;
  grid.Parse("<-.-[t].>-");
  ASSERT_EQ(grid.ColumnCount(), 3);
  const std::int32_t arities[3][2] = {{2, 3}, {3, 3}, {3, 2}};
  for (std::int32_t c = 0; c < 3; ++c) {
    EXPECT_EQ(grid.LeftWireOffset(c, grid.Column(c).Count()), arities[c][0]);
    EXPECT_EQ(grid.RightWireOffset(c, grid.Column(c).Count()), arities[c][1]);
  }
}

TEST(Notation, EdgeCasesOfReading) {
  struct Case {
    std::string text;
    std::string columns;
  };
  const Case cases[] = {
      {"\r-", ""},
      {std::string("-\r\n>"), "1(1,1,0)"},
      {std::string("-\0>", 3), "1(1,1,0)"},
      {"-.2-", "1(1,1,0) / 1(1,1,0)"},
      {":a", "14(1,1,0)[a]''"},
      {"[ab", "12(1,1,1)[ab]''"},
      {"[ab\n]2", "12(1,1,1)[ab]''"},
      {"x'it's'", "2(1,1,0)'it' 14(1,1,0)[?]''"},
      {"-'abc", "1(1,1,0)'abc'"},
      {"-'n'", "1(1,1,0)'n'"},
      {"-''", "1(1,1,0)"},  // an empty annotation is not written, so the wire has no text
      {"[2x]", "12(1,1,1)[x]''"},  // digits after "[" are counts and vanish
      {"-1234", "1(1,1,0) 14(1,1,0)[?]''"},  // a fourth digit is the next glyph
      {" ", "14(1,1,0)[?]''"},
  };
  for (const Case& c : cases) {
    TGrid grid;
    grid.Parse(c.text);
    EXPECT_EQ(Describe(grid), c.columns) << "text: " << c.text;
  }
}

TEST(Notation, EmptyGridsWriteNothing) {
  TGrid dot;
  dot.Parse(".");
  EXPECT_EQ(dot.ColumnCount(), 0) << "empty columns at the end are not written, so none is read";
  EXPECT_EQ(Normalized(""), "");
  EXPECT_EQ(Normalized("."), "");
  EXPECT_EQ(Normalized("\r-"), "");
}

TEST(Notation, TextWrittenByToTextReadsBackUnchanged) {
  const char* terms[] = {
      "<-.-[t].>-",          "x12'swap'.-3",        ":21a:.K23.L.k.l",   "[f]213.!2.)20",
      "n3.w2.-'a b'.[g h]",  "_2.:?:.>3.<2",        "x99.-.K12'q'",      "..-",
      "[x.y]'[z]'.:a b:",    "!.-.)10",             "-0.x10.:00e:",
  };
  for (const char* term : terms) {
    // The first pass may change the spelling, as ")2" becomes ")20", so the second pass is
    // compared with the first and not with the term.
    const std::string once = Normalized(term);
    EXPECT_EQ(Normalized(once), once) << term;
  }
}

TEST(Notation, CopyFromTakesTheCellsOfTheSource) {
  TGrid source;
  source.Parse("-23.[f]'n'.x");
  TGrid copy;
  copy.Parse("<.>");
  copy.CopyFrom(source);
  EXPECT_EQ(copy.ToText(), "-2.[f]'n'.x");
  EXPECT_EQ(copy.Cell(1, 0), source.Cell(1, 0)) << "equal texts share their entry";
  EXPECT_EQ(copy, source);
}

TEST(Notation, CountsOfTenAndMoreUseTwoDigits) {
  TGrid grid;
  grid.AppendColumn();
  grid.PushCell(0, MakeCell(ckWire, 12, 1));
  grid.PushCell(0, MakeCell(ckCross, 1, 11));
  EXPECT_EQ(grid.ToText(), "-12x111");
}

// Copies, moves and assignments leave two grids that change apart.
TEST(Notation, AGridIsAValue) {
  TGrid original;
  original.Parse("-<.-x");
  TGrid copy = original;
  copy = Rewritten(copy, kEncloseInBangRule, {0, 2, 1, 2}).term;
  EXPECT_EQ(original.ToText(), "-<.-x");
  EXPECT_EQ(copy.ToText(), "-!-.-_-<.-_-x.-)--");
  TGrid assigned;
  assigned = copy;
  copy.DeleteColumn(0);
  EXPECT_EQ(assigned.ToText(), "-!-.-_-<.-_-x.-)--");
  const TGrid moved = std::move(assigned);
  EXPECT_EQ(moved.ToText(), "-!-.-_-<.-_-x.-)--");
  EXPECT_EQ(assigned.ColumnCount(), 0);
}

// A line is read with its texts remembered by their bytes: the same bytes
// as a label and as an annotation, or under labels of different kinds, are
// still their own texts, and texts past what is remembered read as well.
TEST(Notation, TextsRepeatedAlongALineKeepTheirPlace) {
  struct Case {
    const char* term;
    const char* cells;
  } cases[] = {
      {":a:'a'.[a]'a'.-'a'.:a:.[a]", "14(1,1,0)[a]'a' / 12(1,1,1)[a]'a' / 1(1,1,0)'a' / 14(1,1,0)[a]'' / 12(1,1,1)[a]''"},
      {"::.-'b'.:b:.::'b'", "14(1,1,0)'' / 1(1,1,0)'b' / 14(1,1,0)[b]'' / 14(1,1,0)'b'"},
      {":ab:.:a:'b'.-'ab'.:b:'a'", "14(1,1,0)[ab]'' / 14(1,1,0)[a]'b' / 1(1,1,0)'ab' / 14(1,1,0)[b]'a'"},
  };
  for (const Case& c : cases) {
    TGrid grid;
    grid.Parse(c.term);
    EXPECT_EQ(Describe(grid), c.cells) << c.term;
    EXPECT_EQ(grid.ToText(), c.term);
    // Each cell holds the very text it holds when read alone.
    for (std::int32_t col = 0; col < grid.ColumnCount(); ++col) {
      TGrid alone;
      alone.Parse(CellToText(grid.Cell(col, 0)));
      EXPECT_EQ(CellText(grid.Cell(col, 0)), CellText(alone.Cell(0, 0))) << c.term << " column " << col;
    }
  }
  std::string many;
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 300; ++i) many += ":L" + std::to_string(i) + ":'n" + std::to_string(i % 7) + "'";
  TGrid grid;
  grid.Parse(many);
  EXPECT_EQ(grid.ToText(), many);
  EXPECT_EQ(grid.Cell(0, 5), grid.Cell(0, 605)) << "equal texts share their entry";
  EXPECT_NE(grid.Cell(0, 5), grid.Cell(0, 6));
}

// Texts longer than the room a term's cells usually take are written whole.
TEST(Notation, LongTextsAreWrittenWhole) {
  const std::string label(5000, 'q'), note(3000, 'r');
  const std::string term = "-.[" + label + "]'" + note + "'.:" + label + "r:.x'" + note + "q'.-";
  EXPECT_EQ(Normalized(term), term);
  TGrid one;
  one.AppendColumn();
  one.PushCell(0, SetCellAnnotation(SetCellLabel(MakeCell(ckBox, 12, 10, 11), label), note));
  EXPECT_EQ(one.ToText(), "[" + label + "]121011'" + note + "'");
  EXPECT_EQ(CellToText(one.Cell(0, 0)), one.ToText());
}
