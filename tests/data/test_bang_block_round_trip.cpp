// Rule 46 takes back what rule 45 did. Rule 45 moves a block S above a bang
// box into the box, its wires crossed in and out; rule 46 on all the columns
// rule 45 made puts S back above the box and the box's contents below the
// marker, with a plain column added on each side.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/grid.h"
#include "tests/data/random_terms.h"
#include "rules/rewrite_helpers.h"
#include "rules/rule_applicability.h"
#include "rules/rule_numbers.h"
#include "rules/rewrite.h"

namespace {

std::string SingleWires(std::int32_t count) { return std::string(static_cast<std::size_t>(count), '-'); }

// The term between a column of single wires on each side.
std::string BetweenPlainColumns(const TGrid& term) {
  return SingleWires(OuterLeftArity(term)) + "." + term.ToText() + "." + SingleWires(OuterRightArity(term));
}

// The rule on `columns` columns from `first`, taking every cell of the first;
// false where it is not offered there.
bool Apply(const TGrid& term, TRuleNumber rule, std::int32_t first, std::int32_t columns, TGrid& result) {
  const TRegion region{first, first + columns, 0, CellCount(term, first)};
  if (!RegionSelectsCells(term, region) || !RuleIsOffered(term, rule, region)) return false;
  RewriteInto(term, rule, region, result);
  return true;
}

}  // namespace

// Where a column of S ends with a cell that has no left wires, rule 45's
// result does not say whether the cell was S's or the box's, and rule 46
// may read it as the box's; rule 45 then makes the same term again.
TEST(BangBlockRoundTrip, RetractingUndoesExtending) {
  std::int32_t ambiguous = 0, exact = 0;
  for (std::uint32_t seed = 0; seed < 4000; ++seed) {
    std::mt19937 random(seed);
    const TBlockAboveBox block = RandomBlockAboveBox(random);
    SCOPED_TRACE(block.text);
    TGrid x, y, back, again;
    x.Parse(block.text);
    const std::int32_t n = x.ColumnCount();
    ASSERT_TRUE(Apply(x, kExtendBangOverBlockRule, 0, n, y));
    ASSERT_TRUE(Apply(y, kRetractBangFromBlockRule, 0, n + 2, back)) << "rule 46 is not offered on " << y.ToText();
    if (block.sourceAboveMarker) {
      ++ambiguous;
      ASSERT_TRUE(Apply(back, kExtendBangOverBlockRule, 1, n, again)) << "rule 45 is not offered on " << back.ToText();
      EXPECT_EQ(again.ToText(), BetweenPlainColumns(y)) << "rule 46 gave " << back.ToText();
    } else {
      ++exact;
      EXPECT_EQ(back.ToText(), BetweenPlainColumns(x)) << "rule 46 on " << y.ToText();
    }
  }
  // The draws reach both kinds of block.
  EXPECT_GT(ambiguous, 0);
  EXPECT_GT(exact, 0);
}
