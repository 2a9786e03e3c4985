/*
 * Runs single rewrite rules on short terms and compares what they leave with tables of expected
 * results. Check parses a row's term into the last step of a proof, adds a step with the rule,
 * then compares text, region and outer wiring. WiringOf supplies the arities before and after, and
 * Show puts the region in the form the rows use. The tests differ in their tables, grouped by the
 * shapes the rules rewrite.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "grid.h"
#include "proof.h"
#include "rewrite_helpers.h"

namespace {

// An anchor edge of -1 stands for no region, whatever the other numbers hold. The end cell is
// exclusive, so "0,2,0,1" is cell 0 followed over two columns.
std::string Show(const TRegion& r) {
  if (r.anchorEdge == -1) return "none";
  return std::to_string(r.anchorEdge) + "," + std::to_string(r.farEdge) + "," +
         std::to_string(r.firstCell) + "," + std::to_string(r.endCell);
}

// The outer arities of a term, and whether every column's right side meets
// the next column's left side.
struct Wiring {
  // A grid without columns keeps these defaults. They equal the wiring of n.w, where n has no wire
  // on its left and w none on its right, so that term may vanish altogether.
  std::int32_t in = 0;
  std::int32_t out = 0;
  bool meets = true;
  bool operator==(const Wiring&) const = default;
};

Wiring WiringOf(const TGrid& grid) {
  Wiring w;
  for (std::int32_t c = 0; c < grid.ColumnCount(); ++c) {
    // Here w.out still holds the right arity of the column before, so it must be updated after
    // this comparison. For <.> the fork sets in to 1 and out to 2, the join takes those 2, and out
    // ends as 1.
    if (c == 0) w.in = TotalLeftArity(grid, c);
    else if (TotalLeftArity(grid, c) != w.out) w.meets = false;
    w.out = TotalRightArity(grid, c);
  }
  return w;
}

// GoogleTest prints wirings through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Wiring& w) {
  return out << w.in << "->" << w.out << (w.meets ? "" : ", columns that do not meet");
}

struct Case {
  const char* term;
  // Column edges first, then cells. An anchor edge beyond the far edge, as in {2, 0, 0, 2}, makes
  // a region that runs leftwards.
  TRegion region;
  std::int32_t rule;
  const char* result;
  const char* regionLeft;
};

// Applies the rule as the editor does and checks the result, the region
// it leaves, and that the term is still wired as before.
void Check(const Case& c) {
  TProof proof;
  proof.LastStep()->grid->Parse(c.term);
  const Wiring before = WiringOf(*proof.LastStep()->grid);
  // A miswired input would make the wiring comparison below meaningless. The assertion leaves
  // Check alone, so the remaining rows still run.
  ASSERT_TRUE(before.meets) << c.term;
  // AddStep changes the region in place, so it gets a copy of the row's.
  TRegion region = c.region;
  proof.AddStep(static_cast<std::int8_t>(c.rule), region);
  const TGrid& grid = *proof.LastStep()->grid;
  EXPECT_EQ(grid.ToText(), c.result) << c.term << " rule " << c.rule;
  EXPECT_EQ(Show(region), c.regionLeft) << c.term << " rule " << c.rule;
  // As before.meets is true, equality also demands that the result's columns meet.
  EXPECT_EQ(WiringOf(grid), before) << c.term << " rule " << c.rule;
  TGrid reread("reread");
  reread.Parse(grid.ToText());
  EXPECT_EQ(reread.ToText(), grid.ToText()) << c.term << " rule " << c.rule;
}

}  // namespace

// Splitting needs a column for each wire of the split bundle, three for x13. Merging pads with
// plain columns instead of dropping any, so x--.-x-.--x gives x13.----.---- and the edges stay
// valid.
TEST(WiringRewrites, SplitAndMergeCrosses) {
  const Case cases[] = {
      {"x12", {0, 1, 0, 1}, 10, "x-.-x", "0,2,0,2"},
      {"x21", {0, 1, 0, 1}, 11, "-x.x-", "0,2,0,2"},
      {"x13", {0, 1, 0, 1}, 10, "x--.-x-.--x", "0,3,0,3"},
      {"x32", {0, 1, 0, 1}, 11, "--x12.-x12-.x12--", "0,3,0,3"},
      // The plain columns come in behind, so the region ends rightwards.
      {"x12", {1, 0, 0, 1}, 10, "x-.-x", "0,2,0,2"},
      {"---.x12.-3", {1, 2, 0, 1}, 10, "---.x-.-x.-3", "1,3,0,2"},
      {"x-.-x", {0, 2, 0, 2}, 12, "x12.---", "0,2,0,1"},
      {"-x.x-", {0, 2, 0, 2}, 13, "x21.---", "0,2,0,1"},
      {"x--.-x-.--x", {0, 3, 0, 3}, 12, "x13.----.----", "0,3,0,1"},
      {"x-.-x", {2, 0, 0, 2}, 12, "x12.---", "none"},
  };
  for (const Case& c : cases) Check(c);
}

// The cell range counts cells in the column beside the anchor edge, so it changes with that
// column. Cancelling x12.x21 leaves 1 + 2 = 3 plain wires, and the end cell goes from 1 to 3.
TEST(WiringRewrites, BraidCancelAndAbsorbCrosses) {
  const Case cases[] = {
      {"-x.x-.-x", {0, 3, 0, 2}, 14, "x-.-x.x-", "0,3,0,2"},
      {"x-.-x.x-", {0, 3, 0, 2}, 15, "-x.x-.-x", "0,3,0,2"},
      {"-2x.x2-.-2x", {0, 3, 0, 2}, 14, "x21-.-x21.x-2", "0,3,0,2"},
      {"x.x", {0, 2, 0, 1}, 16, "--.--", "0,2,0,2"},
      {"x12.x21", {0, 2, 0, 1}, 16, "---.---", "0,2,0,3"},
      {"--.--", {0, 2, 0, 2}, 17, "x.x", "0,2,0,1"},
      {"-2-.--2", {0, 2, 0, 2}, 17, "x21.x12", "0,2,0,1"},
      {"x-.x-", {0, 2, 0, 2}, 18, "x12.x21", "0,2,0,1"},
      {"-x.-x", {0, 2, 0, 2}, 19, "x21.x12", "0,2,0,1"},
      {"x.x", {2, 0, 0, 1}, 16, "--.--", "none"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(WiringRewrites, ForksAndJoins) {
  const Case cases[] = {
      {"<.-<", {0, 2, 0, 1}, 24, "<.<-", "0,2,0,1"},
      {"<.<-", {0, 2, 0, 1}, 25, "<.-<", "0,2,0,1"},
      {"->.>", {0, 2, 0, 2}, 26, ">-.>", "0,2,0,2"},
      {">-.>", {0, 2, 0, 2}, 27, "->.>", "0,2,0,2"},
      // Moved cells keep their words, annotations included.
      {"<'p'.-'q'<'r'", {0, 2, 0, 1}, 24, "<'p'.<'r'-'q'", "0,2,0,1"},
      {"<-.->", {0, 2, 0, 2}, 28, ">.<", "0,2,0,1"},
      {"-<.>-", {0, 2, 0, 2}, 29, ">.<", "0,2,0,1"},
      {"<2-2.-2>2", {0, 2, 0, 2}, 28, ">2.<2", "0,2,0,1"},
      {">.<", {0, 2, 0, 1}, 30, "<-.->", "0,2,0,2"},
      {">.<", {0, 2, 0, 1}, 31, "-<.>-", "0,2,0,2"},
      {"<.x", {0, 2, 0, 1}, 32, "<.--", "0,2,0,1"},
      {"x.>", {0, 2, 0, 1}, 33, "--.>", "0,2,0,2"},
      {"<2.x22", {0, 2, 0, 1}, 32, "<2.----", "0,2,0,1"},
      {"<.--", {0, 2, 0, 1}, 34, "<.x", "0,2,0,1"},
      {"--.>", {0, 2, 0, 2}, 35, "x.>", "0,2,0,1"},
      {"<.>", {0, 2, 0, 1}, 49, "-.-", "0,2,0,1"},
      {"-.-", {0, 2, 0, 1}, 50, "<.>", "0,2,0,1"},
      {"--.-2", {0, 2, 0, 2}, 50, "<2.>2", "0,2,0,1"},
      {"<.>", {2, 0, 0, 1}, 49, "-.-", "none"},
  };
  for (const Case& c : cases) Check(c);
}

// A wide join takes two bundles, and the crosses pair up their wires. For >3 the wires a1 a2 a3 b1
// b2 b3 become a1 a2 b1 a3 b2 b3 after --x--, then a1 b1 a2 b2 a3 b3 after -xx-, ready for three
// single joins.
TEST(WiringRewrites, ExpandAndCollapseWideForksAndJoins) {
  const Case cases[] = {
      {">2", {0, 1, 0, 1}, 36, "-x-.>>", "none"},
      {"<2", {0, 1, 0, 1}, 37, "<<.-x-", "0,2,0,2"},
      {"<<.-x-", {0, 2, 0, 2}, 38, "<2.----", "0,2,0,1"},
      {"-x-.>>", {0, 2, 0, 3}, 39, "----.>2", "0,2,0,4"},
      {">3", {0, 1, 0, 1}, 36, "--x--.-xx-.>>>", "none"},
      {"<3", {0, 1, 0, 1}, 37, "<<<.-xx-.--x--", "0,3,0,3"},
      {"<<<.-xx-.--x--", {0, 3, 0, 3}, 38, "<3.------.------", "0,3,0,1"},
      {"-x-.>>", {2, 0, 0, 2}, 39, "----.>2", "none"},
      // Inside a term the plain columns copy the neighbouring side.
      {"-4.>2", {2, 1, 0, 1}, 36, "-4.-x-.>>", "none"},
      {"<2", {1, 0, 0, 1}, 37, "<<.-x-", "0,2,0,2"},
  };
  for (const Case& c : cases) Check(c);
}

// A nu or omega counts as a cell even on the side where it has no wire, so turning -.- into n-.>
// moves the end cell from 1 to 2.
TEST(WiringRewrites, NuAndOmega) {
  const Case cases[] = {
      {"<.w-", {0, 2, 0, 1}, 55, "-.-", "0,2,0,1"},
      {"n-.>", {0, 2, 0, 2}, 56, "-.-", "0,2,0,1"},
      {"<.-w", {0, 2, 0, 1}, 57, "-.-", "0,2,0,1"},
      {"-n.>", {0, 2, 0, 2}, 58, "-.-", "0,2,0,1"},
      // The wire that survives is the selected one, in both columns.
      {"<2.w2-2'a'", {0, 2, 0, 1}, 55, "-2'a'.-2'a'", "0,2,0,1"},
      {"-.-", {0, 2, 0, 1}, 59, "<.w-", "0,2,0,1"},
      {"-.-", {0, 2, 0, 1}, 60, "<.-w", "0,2,0,1"},
      {"-.-", {0, 2, 0, 1}, 61, "n-.>", "0,2,0,2"},
      {"-.-", {0, 2, 0, 1}, 62, "-n.>", "0,2,0,2"},
      {"-2.-2", {0, 2, 0, 1}, 59, "<2.w2-2", "0,2,0,1"},
      {"n.w", {0, 2, 0, 1}, 63, "", "none"},
      {"n-.w-", {0, 2, 0, 1}, 63, "-.-", "none"},
      {"-.-", {2, 0, 0, 1}, 61, "n-.>", "none"},
  };
  for (const Case& c : cases) Check(c);
}
