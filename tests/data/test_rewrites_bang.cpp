#include <gtest/gtest.h>

#include <string>

#include "tests/data/rewrite_checks.h"
#include "rules/rule_applicability.h"
#include "rules/rewrite.h"
#include "rules/rule_numbers.h"

namespace {

constexpr TRegion kNoRegion{-1, 0, 0, 0};

struct RewriteCase {
  const char* term;
  TRegion region;
  int rule;
  const char* result;
  TRegion left;  // kNoRegion: the rewrite leaves no region
};

// Applies the rule as the editor does, through a new proof step.
void ExpectRewrite(const RewriteCase& c) { ExpectRuleStep(c.term, c.region, c.rule, c.result, RegionShown(c.left)); }

}  // namespace

TEST(BangRewrites, MakeAndRemoveBoxesAroundPlainWires) {
  const RewriteCase cases[] = {
      // r0: T = !-T, the new box's wire runs above the block.
      {"-", {0, 1, 0, 1}, 40, "!-._--.)-", kNoRegion},
      {"-<.->", {0, 1, 1, 2}, 40, "-!-.-_-<.-)--.->", kNoRegion},
      {"-<.->", {1, 0, 1, 2}, 40, "-!-.-_-<.-)--.->", kNoRegion},
      {"n", {0, 1, 0, 1}, 40, "!._-n.)-", kNoRegion},
      // r0: !id = !more and !id = !less.
      {"!._-.)", {0, 3, 0, 1}, 41, "!2._2--.)20", {0, 3, 0, 1}},
      {"!._-.)", {3, 0, 0, 1}, 41, "!2._2--.)20", kNoRegion},
      {"-!2.-_2--.-)2", {0, 3, 1, 2}, 42, "-!.-_-.-)", {0, 3, 1, 2}},
      {"!._-.)", {0, 3, 0, 1}, 42, "", kNoRegion},
      {"-!.-_-.-)", {0, 3, 1, 2}, 42, "-.-.-", kNoRegion},
      {"!2.)2", {0, 2, 0, 1}, 41, "!3.)30", {0, 2, 0, 1}},
      // A box of size 0 has no smaller form: nothing changes.
      {"!0._0.)00", {0, 3, 0, 1}, 42, "!0._0.)00", {0, 3, 0, 1}},
      // r1: id = !x and !x = id.
      {"-", {0, 1, 0, 1}, 44, "!-._x.)-", kNoRegion},
      {"-2", {0, 1, 0, 1}, 44, "!2--._2x22.)20--", kNoRegion},
      {"!-._x.)-", {0, 3, 0, 2}, 43, "-.-.-", {0, 3, 0, 1}},
      {"!2--._2x22.)20--", {0, 3, 0, 3}, 43, "--.--.--", {0, 3, 0, 2}},
      // pouf: - = !>< and !>< = -.
      {"-", {0, 1, 0, 1}, 52, "!-._>._<.)-", {0, 4, 0, 2}},
      {"-.-", {2, 0, 0, 1}, 52, "!-._>._<.)-", {0, 4, 0, 2}},
      {"-.-.-.-.-", {0, 5, 0, 1}, 52, "!-._>._<.)-.-", {0, 5, 0, 2}},
      {"--", {0, 1, 0, 2}, 52, "!2--._2>2._2<2.)20--", {0, 4, 0, 3}},
      {"!-._>._<.)-", {0, 4, 0, 2}, 51, "-.-.-.-", {0, 4, 0, 1}},
      {"!2--._2>2._2<2.)20--", {0, 4, 0, 3}, 51, "--.--.--.--", {0, 4, 0, 2}},
  };
  for (const RewriteCase& c : cases) ExpectRewrite(c);
}

TEST(BangRewrites, MoveABlockIntoABoxAndOutAgain) {
  const RewriteCase cases[] = {
      // S!T = !x.ST.x: one wire above a box of one wire.
      {"-!.-_-.-)", {0, 3, 0, 2}, 45, "!-._x._--._x.)-", kNoRegion},
      {"!-._x._--._x.)-", {0, 5, 0, 2}, 46, "-.-!.-_-.-).-", {0, 5, 0, 1}},
      // A box S of two wires above a box holding a box T, a wire below both.
      {"--!-.[s]_[t].--)-", {0, 3, 0, 4}, 45, "!---._x12-._[s][t]._x21-.)---", kNoRegion},
      {"!---._x12-._[s][t]._x21-.)---", {0, 5, 0, 4}, 46, "---.--!-.[s]_[t].--)-.---",
       {0, 5, 0, 3}},
      // The bang and the close sit directly beside each other.
      {"-!.-)", {0, 2, 0, 2}, 45, "!-._x._x.)-", kNoRegion},
      {"!-._x._x.)-", {0, 4, 0, 2}, 46, "-.-!.-).-", {0, 4, 0, 1}},
  };
  for (const RewriteCase& c : cases) ExpectRewrite(c);
}

// Once S is in the box, a cell with no left wires on S's lower edge is as
// much the box's contents as S's. Taking S out leaves it in the box, unless
// S needs its wires to reach the cross that takes S out.
TEST(BangRewrites, CellsOnTheLowerEdgeOfSStayInTheBox) {
  const RewriteCase cases[] = {
      // The atom a starts the box's contents, b takes a's wire.
      {"-!.-_:01a:-.-_:10b:-.-)", {0, 4, 0, 2}, 45, "!-._x._-:01a:-._-:10b:-._x.)-", kNoRegion},
      {"!-._x._-:01a:-._-:10b:-._x.)-", {0, 6, 0, 2}, 46, "-.-!.-_:01a:-.-_:10b:-.-).-", {0, 6, 0, 1}},
      // The box joins the nu's wire with its own: only the box can hold it.
      {"!-._x._-n-._->._x.)-", {0, 6, 0, 2}, 46, "-.-!.-_n-.-_>.-).-", {0, 6, 0, 1}},
      // S joins the nu's wire with its own: the nu is S's.
      {"!-._x._-n-._>-._x.)-", {0, 6, 0, 2}, 46, "-.-!.-n_-.>_-.-).-", {0, 6, 0, 1}},
      // An atom without wires, which rule 45 brings in from either side.
      {"-!.-:00a:_-.-)", {0, 3, 0, 2}, 45, "!-._x._-:00a:-._x.)-", kNoRegion},
      {"!-._x._-:00a:-._x.)-", {0, 5, 0, 2}, 46, "-.-!.-_:00a:-.-).-", {0, 5, 0, 1}},
      // A box whose bang starts the contents stays whole in the box.
      {"!-._x._-!-._-_--._-)-._x.)-", {0, 7, 0, 2}, 46, "-.-!.-_!-.-__--.-_)-.-).-", {0, 7, 0, 1}},
  };
  for (const RewriteCase& c : cases) {
    TGrid term;
    term.Parse(c.term);
    EXPECT_TRUE(RuleIsOffered(term, static_cast<TRuleNumber>(c.rule), c.region)) << "rule " << c.rule << " on " << c.term;
    ExpectRewrite(c);
  }
}

TEST(BangRewrites, ExchangeTheNestingOfTwoBoxes) {
  const RewriteCase cases[] = {
      // !!T = !!xTx on two boxes of one wire beside one passing wire, and back.
      {"!-._!--._)--.)-", {0, 4, 0, 2}, 47, "!-._!--.__x-.__x-._)--.)-", kNoRegion},
      {"!-._!--.__x-.__x-._)--.)-", {0, 6, 0, 2}, 48, "-.!-._!--._)--.)-.-", {0, 6, 0, 1}},
      // Boxes of sizes 1 and 2 around a box [f], with a wire beside them.
      {"!-._!2--.__2[f]--._)20--.)-", {0, 5, 0, 2}, 47,
       "!2-._2!---._2_x12-._2_[f]--._2_x21-._2)---.)20-", kNoRegion},
      {"!2-._2!---._2_x12-._2_[f]--._2_x21-._2)---.)20-", {0, 7, 0, 2}, 48,
       "-.!-._!2--.__2[f]--._)20--.)-.-", {0, 7, 0, 1}},
      // Dragged leftwards from the outer close: the same rewrite.
      {"!-._!--._)--.)-", {4, 0, 0, 2}, 47, "!-._!--.__x-.__x-._)--.)-", kNoRegion},
      {"!-._!2--.__2[f]--._)20--.)-", {5, 0, 0, 2}, 47,
       "!2-._2!---._2_x12-._2_[f]--._2_x21-._2)---.)20-", kNoRegion},
  };
  for (const RewriteCase& c : cases) ExpectRewrite(c);
}

// The plain columns inserted beside the block take exactly the cells beside
// it. Tracing the widened region again from its other end would take in or
// leave out cells with no wire on the side the trace crosses: an omega or a
// close at the edge of a span, or a block with no wires on its right (traced
// leftwards); a bang or a nu at the edge of a span (traced rightwards, for a
// region dragged leftwards).
TEST(BangRewrites, CellsWithoutWiresOnOneSideStayInTheBlock) {
  const RewriteCase cases[] = {
      {"w", {0, 1, 0, 1}, 40, "!-._-w.)", kNoRegion},
      {"--.w-", {0, 2, 0, 2}, 40, "!--._---._-w-.)-", kNoRegion},
      {"-.n-", {2, 0, 0, 2}, 40, "!-._--._-n-.)--", kNoRegion},
      {"-.!-.)-", {3, 0, 0, 2}, 40, "!-._--._-!-._-)-.)-", kNoRegion},
      {"-.-n", {2, 0, 0, 1}, 52, "!-._>n._<-.)--", {0, 4, 0, 2}},
      {"-0", {0, 1, 0, 1}, 44, "!0._0-0.)00", kNoRegion},
      {"-!.w_-.)", {0, 3, 0, 2}, 45, "!-._x._w-._-.)", kNoRegion},
  };
  for (const RewriteCase& c : cases) ExpectRewrite(c);
}

namespace {

bool IsBangRule(std::int32_t rule) {
  return (rule >= kEncloseInBangRule && rule <= kUncrossNestedBangsRule) || rule == kRemoveBangJoinForkRule ||
         rule == kIntroduceBangJoinForkRule;
}

// Every region of the term, both ways, with every run of anchor cells.
template <typename Visit>
void ForEachRegion(const TGrid& grid, Visit visit) {
  const std::int32_t columns = grid.ColumnCount();
  for (std::int32_t anchor = 0; anchor <= columns; ++anchor)
    for (std::int32_t far = 0; far <= columns; ++far) {
      if (anchor == far) continue;
      const std::int32_t cells = CellCount(grid, anchor < far ? anchor : anchor - 1);
      for (std::int32_t first = 0; first < cells; ++first)
        for (std::int32_t end = first + 1; end <= cells; ++end) visit(TRegion{anchor, far, first, end});
    }
}

// Applies every bang rule offered anywhere in the term and checks that the
// result is wired as the term was and reads back as written. The results of
// rules 45 and 47 are checked in turn, so that their inverses meet the
// shapes they make. Returns how many rewrites were checked.
int CheckOfferedBangRules(const std::string& term, int depth) {
  TGrid grid;
  grid.Parse(term);
  const Wiring before = WiringOf(grid);
  EXPECT_TRUE(before.meets) << term;
  int checked = 0;
  ForEachRegion(grid, [&](const TRegion& region) {
    TVec rules;
    ApplicableRules(grid, rules, region);
    for (std::int32_t i = 0; i < rules.Count(); ++i) {
      const auto rule = static_cast<std::int32_t>(rules.Get(i));
      if (!IsBangRule(rule)) continue;
      const auto [result, left] = Rewritten(grid, static_cast<TRuleNumber>(rule), region);
      const std::string text = result.ToText();
      TGrid reread;
      reread.Parse(text);
      ++checked;
      EXPECT_EQ(WiringOf(result), before)
          << "rule " << rule << " on " << term << " at " << RegionShown(region) << " gave " << text;
      EXPECT_EQ(reread.ToText(), text) << "rule " << rule << " on " << term << " at " << RegionShown(region);
      if (depth > 0 && (rule == kExtendBangOverBlockRule || rule == kCrossNestedBangsRule))
        checked += CheckOfferedBangRules(text, depth - 1);
    }
  });
  return checked;
}

}  // namespace

TEST(BangRewrites, EveryOfferedBangRuleKeepsTheTermWired) {
  const char* terms[] = {
      "-.-n",                          // a nu beside the lower edge
      "-.!-.)-",                       // a bang at the top of a later column
      "-!.w_-.)",                      // an omega above a box's marker
      "-!.-_nw.-)",                    // a nu and an omega inside a box
      "--!.[g]_-.--)",                 // a box S above a box
      "-!.-_!0-.-_)00-.-)",            // a closed box at the top of a box's contents
      "!-._>._<.)-",                   // a box around a join and a fork
      "!2--._2x22.)20--",              // a box crossed with passing wires
      "-!2.-_2--.-)2",                 // a box of size 2 below a wire
      "!-._!2--.__2[f]--._)20--.)-",   // two nested boxes around a box
      "!._!-.__!--.__)--._)-.)",       // three nested boxes
      "[f]100.!-._!--._)--.)-.[g]100",    // nested boxes between other cells
  };
  int checked = 0;
  for (const char* term : terms) checked += CheckOfferedBangRules(term, 1);
  EXPECT_GT(checked, 0);
}
