// A step's term is the one before it copied as cells, where a copy through
// the notation would give what writing and reading it gives. The two agree
// only when every term read, and every term a rule makes, reads back as
// itself: the same text and the same cells.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "grid.h"
#include "proof.h"
#include "proof_check.h"
#include "rewrite_checks.h"

namespace {

using TCells = std::vector<std::vector<CellWord>>;

TCells CellsOf(const TGrid& grid) {
  TCells cells;
  for (std::int32_t c = 0; c < grid.ColumnCount(); ++c) {
    const auto column = grid.Column(c).Cells();
    cells.emplace_back(column.begin(), column.end());
  }
  return cells;
}

// What is wrong with reading the term's text back, or "" when it reads
// back as itself.
std::string ReadBackFault(const TGrid& term) {
  const std::string text = term.ToText();
  TGrid reread("read back");
  reread.Parse(text);
  if (reread.ToText() != text) return "writes as " + text + ", which reads back as " + reread.ToText();
  if (CellsOf(reread) != CellsOf(term)) return "writes as " + text + ", which reads back as other cells";
  return {};
}

}  // namespace

// Typed text and the text of the term it reads as: both read as the same
// cells, which write as that text.
TEST(ReadingBack, ATermReadsAsWhatWritingAndReadingItAgainGives) {
  struct Case {
    const char* typed;
    const char* term;
  };
  const Case cases[] = {
      // Empty columns at the end are not written.
      {"<4..", "<4"},
      {"<4...", "<4"},
      {"-..", "-"},
      {".", ""},
      {"..", ""},
      {"-..-", "-..-"},  // an empty column between two stays
      // A label is written where counts are read: its first digits read
      // back as counts, as often as it takes.
      {":1112a:", ":21a:"},
      {":1111a:", ":a:"},
      {":11112f:", ":12f:"},
      {":2134a:", ":21a:"},
      {":2134567a:", ":21a:"},
      {":1112:", ":21:"},
      {"[1234f]", "[f]"},
      {"[1234f]213", "[f]213"},
      {"[1234]", "[_]"},
      // What the notation does not write reads back as its default.
      {"-''", "-"},
      {"x''.<''", "x.<"},
      {"x03", "-3"},
      {"x30", "-3"},
      {"x00", "-0"},
      {"z", ":?:"},
      {"z123", ":12?:"},
      {"-'a'", "-'a'"},
  };
  for (const Case& c : cases) {
    TGrid typed("typed"), term("term");
    typed.Parse(c.typed);
    term.Parse(c.term);
    EXPECT_EQ(typed.ToText(), c.term) << c.typed;
    EXPECT_EQ(CellsOf(typed), CellsOf(term)) << c.typed << " and " << c.term << " read as other cells";
    EXPECT_EQ(ReadBackFault(typed), "") << c.typed;
  }
}

// Lines of the bytes the notation gives meaning to, and some it does not:
// whatever is typed reads as a term that reads back as itself.
TEST(ReadingBack, EveryTypedTextReadsAsATermThatReadsBackAsItself) {
  static const std::string kBytes = "-x<>!n)_KLkl[]:'..0123456789abz ";
  std::mt19937 random(19);
  std::uniform_int_distribution<std::size_t> byte(0, kBytes.size() - 1), length(0, 16);
  for (int i = 0; i < 20000; ++i) {
    std::string typed;
    for (std::size_t n = length(random); n > 0; --n) typed += kBytes[byte(random)];
    TGrid term("typed");
    term.Parse(typed);
    const std::string fault = ReadBackFault(term);
    ASSERT_EQ(fault, "") << "typed " << typed;
  }
}

// A proof saved by a release that copied steps through the notation: its
// step after a term that did not read back as typed still checks.
TEST(ReadingBack, TheStepAfterATermThatDidNotReadBackChecks) {
  TProof proof;
  proof.LastStep()->grid->Parse("<4..");
  proof.LastStep()->region = {0, 1, 0, 1};
  auto step = std::make_unique<TStep>("saved step");
  step->rule = 3;
  step->grid->Parse("----.<4");
  proof.PushStep(std::move(step));
  const TProofCheck check = CheckProof(proof);
  for (const TProofCheck::Failure& failure : check.failures) ADD_FAILURE() << failure.step << ": " << failure.reason;
}

namespace {

struct TStepCase {
  const char* term;
  TRegion region;
  std::int32_t rule;
  const char* result;
  const char* regionLeft;  // "none" where the rule leaves no region
  const char* selected;    // the spans the region left selects: first column, then each span
};

std::string Selected(const TGrid& grid, const TRegion& region) {
  const auto selection = grid.SelectionOf(region);
  if (!selection) return "nothing";
  std::string spans = std::to_string(selection->firstColumn) + ":";
  for (std::int32_t i = 0; i < selection->Count(); ++i)
    spans += " " + std::to_string(SpanFirst(selection->Get(i))) + ".." + std::to_string(SpanEnd(selection->Get(i)));
  return spans;
}

}  // namespace

// Rules applied as the editor applies them, through a new step: the term
// the step holds reads back as itself, and the region it shows selected
// takes in the rewritten cells. Where the region the rewrite moved would cut
// through a cell, because its walk passes over a cell without wires on one
// side, the region from the other end of the rewritten cells serves; where
// neither takes them in, there is none.
TEST(ReadingBack, RuleStepsReadBackAndLeaveARegionThatSelects) {
  const TStepCase cases[] = {
      {"<4..", {0, 1, 0, 1}, 3, "----.<4", "2,0,0,1", "0: 0..4 0..1"},
      {":1112a:.-", {0, 1, 0, 1}, 1, ":21a:.-", "0,1,0,1", "0: 0..1"},
      // Deleting the last column leaves an empty one at the end.
      {"w..-0", {2, 3, 0, 1}, 5, "w", "none", "nothing"},
      {"w..-0", {3, 2, 0, 1}, 5, "w", "none", "nothing"},
      // Wires and crosses the rewrites build, identity columns among them.
      {"x", {0, 1, 0, 1}, 4, "x.--", "0,2,0,1", "0: 0..1 0..2"},
      {"x12", {0, 1, 0, 1}, 10, "x-.-x", "0,2,0,2", "0: 0..2 0..2"},
      {"-", {0, 1, 0, 1}, 40, "!-._--.)-", "none", "nothing"},
      // Regions that the rewrite leaves tracing stay as they are.
      {"!-._!--.__x-.__x-._)--.)-", {0, 6, 0, 2}, 48, "-.!-._!--._)--.)-.-", "0,6,0,1",
       "0: 0..1 1..2 3..4 3..4 1..2 0..1"},
      {"-.-n", {2, 0, 0, 1}, 52, "!-._>n._<-.)--", "0,4,0,2", "0: 0..2 0..3 0..3 0..3"},
  };
  for (const TStepCase& c : cases) {
    ExpectRuleStep(c.term, c.region, c.rule, c.result, c.regionLeft);
    TProof proof;
    proof.LastStep()->grid->Parse(c.term);
    TRegion left = c.region;
    proof.AddStep(static_cast<TRuleNumber>(c.rule), left);
    const TGrid& result = *proof.LastStep()->grid;
    EXPECT_EQ(ReadBackFault(result), "") << "rule " << c.rule << " on " << c.term;
    EXPECT_EQ(Selected(result, left), c.selected) << "rule " << c.rule << " on " << c.term;
  }
}
