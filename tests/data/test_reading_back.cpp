// A step's term is the one before it copied as cells, where a copy through
// the notation would give what writing and reading it gives. The two agree
// only when every term read, and every term a rule makes, reads back as
// itself: the same text and the same cells. The region a rule leaves is
// what the editor shows selected after the step: it selects cells, or
// there is none.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/grid.h"
#include "model/proof.h"
#include "rules/proof_check.h"
#include "tests/data/random_terms.h"
#include "tests/data/rewrite_checks.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "tests/data/rule_sweep.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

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
  TGrid reread;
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
    TGrid typed, term;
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
    TGrid term;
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
  auto step = std::make_unique<TStep>();
  step->rule = kInsertIdentityBeforeRule;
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
      // Cells without wires on one side at the edge of the rewritten cells:
      // the bang below the first column's k, a nu, a close.
      {"!2k.xK21.-5", {0, 3, 0, 2}, 6, "k.!2k.xK21", "3,0,0,2", "0: 0..1 0..2 0..2"},
      {"n-.--.>.-", {0, 4, 0, 2}, 6, "-.n-.--.>", "4,0,0,1", "0: 0..1 0..2 0..2 0..1"},
      {"-.!-._xn.)--.x", {1, 5, 0, 2}, 9, "-.-.!-.n_x.-)-", "5,1,0,3", "1: 0..1 0..2 0..3 0..3"},
      {"!-._x.)-.<", {1, 4, 0, 2}, 3, "!-._--._x.)-.<", "1,5,0,3", "1: 0..3 0..2 0..2 0..1"},
      {"n-.n>.x.>", {3, 0, 0, 1}, 4, "n-.n>.x.--.>", "4,0,0,2", "0: 0..2 0..2 0..1 0..2"},
      {"-----.-n4-4.->4", {3, 0, 0, 1}, 52, "!-----._>n4-4._<>4.)-----", "4,0,0,2", "0: 0..2 0..2 0..2 0..2"},
      // Neither end takes in the rewritten cells.
      {"!-._x.)-.<", {0, 4, 0, 2}, 3, "-.!-._x.)-.<", "none", "nothing"},
      {"!-._!--.__x-.__-3.__x-._)--.)-", {0, 7, 0, 2}, 48, "-.!-._!--.__-3._)--.)-.-", "none", "nothing"},
      // A region the rewrite moved that selects cells stays, though it may
      // miss some of the rewritten cells (the boxes) or take in one beside
      // them (the nu and its wire).
      {"!-._!--.__x-.__x-._)--.)-", {0, 6, 0, 2}, 48, "-.!-._!--._)--.)-.-", "0,6,0,1",
       "0: 0..1 1..2 3..4 3..4 1..2 0..1"},
      {"-.-n", {2, 0, 0, 1}, 52, "!-._>n._<-.)--", "0,4,0,2", "0: 0..2 0..3 0..3 0..3"},
  };
  for (const TStepCase& c : cases) {
    ExpectRuleStep(c.term, c.region, c.rule, c.result, c.regionLeft);
    TProof proof;
    proof.LastStep()->grid->Parse(c.term);
    TRegion left = c.region;
    AppendRuleStep(proof, static_cast<TRuleNumber>(c.rule), left);
    const TGrid& result = *proof.LastStep()->grid;
    EXPECT_EQ(ReadBackFault(result), "") << "rule " << c.rule << " on " << c.term;
    EXPECT_EQ(Selected(result, left), c.selected) << "rule " << c.rule << " on " << c.term;
  }
}

namespace {

// Checks every offered rule on every region of a term; hands back, by
// rule, the small results from which the next terms are drawn.
class TResultSweep {
 public:
  std::map<std::int32_t, std::vector<std::string>> Check(const TGrid& term) {
    const std::string termText = term.ToText();
    std::map<std::int32_t, std::vector<std::string>> results;
    // The column insertions are offered nearly everywhere; every other
    // region is enough for them.
    const auto wanted = [](std::int32_t rule, std::int64_t region) {
      if (rule == kSeparatorRule || rule == kManualRule) return false;
      return !((rule == kInsertIdentityBeforeRule || rule == kInsertIdentityAfterRule || rule == kEncloseInBangRule) &&
               region % 2 != 0);
    };
    const auto visit = [&](std::int32_t rule, const TRegion& region, const TGrid& result, const TRegion& left) {
      offered.insert(rule);
      std::string fault = ReadBackFault(result);
      if (fault.empty() && !left.IsNone() && !RegionSelectsCells(result, left))
        fault = "the region it leaves, " + RegionNumbers(left) + ", selects nothing";
      if (!fault.empty())
        failures.Record(rule, {termText, RegionNumbers(region), result.ToText(), fault});
      else if (SmallTerm(result, 12))
        results[rule].push_back(result.ToText());
    };
    ForEachOfferedRewrite(term, regions_, wanted, visit);
    return results;
  }

  // The term, then one term a step from it, by a rule drawn evenly.
  void CheckWithAStep(TGrid& term, std::mt19937& random) {
    const auto results = Check(term);
    if (results.empty()) return;
    auto drawn = results.begin();
    std::advance(drawn, random() % results.size());
    term.Parse(drawn->second[random() % drawn->second.size()]);
    Check(term);
  }

  TFailureLog failures;
  std::set<std::int32_t> offered;

 private:
  std::int64_t regions_ = 0;
};

// A plain column of the term's outer wires: the left-hand side of rule 5
// beside an empty column, whose deletion leaves that column at the end.
std::string PlainColumn(std::int32_t wires) { return "-" + std::to_string(wires); }

}  // namespace

// On seeded random terms, the rules' own shapes among random terms, terms
// with an empty column next to a plain one, and nested boxes crossed as
// rule 47 crosses them, with wide cells between the crosses, and then on
// terms a step from each: every offered rule gives a term that reads back
// as itself, and leaves a region that selects cells of it, or none.
TEST(ReadingBack, EveryOfferedRuleLeavesATermThatReadsBackAndARegionThatSelects) {
  const char* const kCrossedBoxes[] = {
      "!-._!--.__x-.__x-._)--.)-",
      "!-._!--.__x-.__-3.__x-._)--.)-",
      "!-._!--.__x-.__<--.__>--.__x-._)--.)-",
  };
  TResultSweep sweep;
  std::mt19937 random(8);
  TGrid term;
  for (std::int32_t i = 0; i < 40; ++i) {
    MakeRandomTerm(term, random, {4, 6});
    sweep.CheckWithAStep(term, random);
  }
  for (std::int32_t site = 0; site < RuleSiteCount(); ++site) {
    MakeRandomRuleSite(term, random, site, {4, 6});
    sweep.CheckWithAStep(term, random);
  }
  for (std::int32_t i = 0; i < 30; ++i) {
    MakeRandomTerm(term, random, {3, 6});
    const std::string text = term.ToText();
    term.Parse(i % 2 ? text + ".." + PlainColumn(OuterRightArity(term))
                     : PlainColumn(OuterLeftArity(term)) + ".." + text);
    sweep.CheckWithAStep(term, random);
  }
  for (std::int32_t i = 0; i < 30; ++i) {
    MakeRandomTermAround(term, random, kCrossedBoxes[i % std::size(kCrossedBoxes)], {3, 6});
    sweep.CheckWithAStep(term, random);
  }
  for (const auto& [rule, f] : sweep.failures.ByRule())
    ADD_FAILURE() << "rule " << rule << " \"" << RuleName(rule) << "\" on " << f.term << " (" << f.region
                  << ") gives " << f.result << ": " << f.fault;
  // The sample meets every rule that can be offered.
  for (const std::int32_t rule : CatalogueRules()) {
    if (!RuleSpecOf(static_cast<TRuleNumber>(rule))->rewrite) continue;
    EXPECT_EQ(sweep.offered.count(rule), 1u) << "rule " << rule;
  }
}
