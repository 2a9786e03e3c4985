// The rule menu made from the session's offers: names from the catalogue,
// and the groups' markers turned into separators between entries only.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "rules/rule_catalogue.h"
#include "rules/rule_numbers.h"
#include "session/rule_menu_entries.h"

namespace {
// Markers go in as kSeparatorRule numbers among the rules, in the order given, since position
// alone tells which entries a marker stands between.
TVec Offers(std::initializer_list<TRuleNumber> rules) {
  TVec offered;
  for (const TRuleNumber rule : rules) offered.Push(static_cast<std::uint32_t>(rule));
  return offered;
}

// The name comes from RuleName, so the table below would accept an empty one; the last test rules
// that out for the fork rule.
TRuleMenuEntry Entry(TRuleNumber rule, bool separated) { return {rule, RuleName(rule), separated}; }

struct MenuCase {
  const char* what;
  TVec offered;
  std::vector<TRuleMenuEntry> entries;
};
}  // namespace

// A separator is a flag on the entry after the marker: kBefore, marker, kFork gives false for
// kBefore and true for kFork. A second marker leaves that flag true, and a trailing one has no
// later entry to flag.
TEST(RuleMenuEntries, MarkersSeparateTheEntriesAroundThem) {
  constexpr TRuleNumber kBefore = kInsertIdentityBeforeRule;
  constexpr TRuleNumber kFork = kCollapseForkRule;
  const MenuCase cases[] = {
      {"no offers", Offers({}), {}},
      {"groups and Manual",
       Offers({kBefore, kSeparatorRule, kFork, kSeparatorRule, kManualRule}),
       {Entry(kBefore, false), Entry(kFork, true), Entry(kManualRule, true)}},
      {"two markers in a row make one separator",
       Offers({kBefore, kSeparatorRule, kSeparatorRule, kFork}),
       {Entry(kBefore, false), Entry(kFork, true)}},
      {"a marker at the end is dropped", Offers({kBefore, kFork, kSeparatorRule}),
       {Entry(kBefore, false), Entry(kFork, false)}},
  };
  for (const MenuCase& c : cases) EXPECT_EQ(RuleMenuEntries(c.offered), c.entries) << c.what;
}

TEST(RuleMenuEntries, EachEntryIsNamedAsTheUserSeesIt) {
  const std::vector<TRuleMenuEntry> entries = RuleMenuEntries(Offers({kCollapseForkRule, kManualRule}));
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_FALSE(entries[0].name.empty());
  EXPECT_NE(entries[0].name, "..");
  EXPECT_EQ(entries[1].name, "Manual");
}
