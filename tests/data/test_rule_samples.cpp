// Each rule shown as an equation: a sample of its left-hand side, and what
// the rule makes of it; and the README's list of the catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/grid.h"
#include "model/term_arity.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "rules/rule_samples.h"

// The first loop ties having a sample to having an offer function, in both directions, but only
// for catalogue rules; the second catches a sample whose number is not in the catalogue.
TEST(RuleSamples, EveryRuleThatIsOfferedHasOneAndNoOtherDoes) {
  for (const TRuleNumber rule : CatalogueRules()) {
    const bool offeredSomewhere = RuleSpecOf(rule)->offer != nullptr;
    EXPECT_EQ(RuleSampleOf(rule) != nullptr, offeredSomewhere) << "rule " << int{rule};
  }
  for (const TRuleSample& sample : RuleSamples()) EXPECT_TRUE(IsCatalogueRule(sample.rule)) << int{sample.rule};
}

TEST(RuleSamples, EachSampleIsOfferedItsRuleOnItsWholeTermAndRewrites) {
  for (const TRuleSample& sample : RuleSamples()) {
    const std::string what = "rule " + std::to_string(sample.rule) + " on " + std::string(sample.term);
    const std::optional<TRuleEquation> equation = RuleEquation(sample.rule);
    ASSERT_TRUE(equation) << what;
    EXPECT_EQ(equation->left.ToText(), sample.term) << what << ": the sample reads as written";
    EXPECT_TRUE(RuleIsOffered(equation->left, sample.rule, equation->region)) << what;
    EXPECT_NE(equation->right, equation->left) << what << ": the rule changes the sample";
    // A sample with a region of its own may select only part of its term, so the whole-term check
    // below is for those without one.
    if (sample.region) continue;
    // The whole term: every cell of every column is selected.
    const std::optional<TSelection> traced = equation->left.TraceSelection(equation->region);
    ASSERT_TRUE(traced) << what;
    // There must be one span per column before the loop asks for each; a column of two cells must
    // then give the span 0 to 2.
    ASSERT_EQ(traced->Count(), equation->left.ColumnCount()) << what;
    for (std::int32_t c = 0; c < equation->left.ColumnCount(); ++c)
      EXPECT_EQ(traced->SpanOf(c), MakeSpan(0, static_cast<std::uint32_t>(equation->left.Column(c).Count())))
          << what << ", column " << c;
  }
}

// A sample whose columns do not connect would show the rule on a term the
// editor marks as broken.
TEST(RuleSamples, BothSidesOfEverySampleConnect) {
  for (const TRuleSample& sample : RuleSamples()) {
    const std::optional<TRuleEquation> equation = RuleEquation(sample.rule);
    ASSERT_TRUE(equation) << int{sample.rule};
    for (const TGrid* side : {&equation->left, &equation->right}) {
      const std::optional<TWireGap> gap = FirstWireGap(*side);
      // The streamed message is evaluated only when the check fails, so gap is dereferenced only
      // when it holds a value.
      EXPECT_FALSE(gap) << "rule " << int{sample.rule} << ", " << side->ToText() << ": column " << gap->column
                        << " gives " << gap->gives << " wires, the next takes " << gap->takes;
    }
  }
}

TEST(RuleSamples, TheRightSideIsWhatTheRuleMakes) {
  struct Case {
    TRuleNumber rule;
    const char* right;
  };
  // Fixed texts pin the result itself, where the tests above ask only that it differs from the
  // left side and connects. A rule listed here needs a sample, as its equation is dereferenced
  // directly.
  const Case cases[] = {{5, "[f].[g]"}, {10, "x-.-x"}, {16, "--.--"}, {49, "-.-"}, {59, "<.w-"}, {63, ""}};
  for (const Case& c : cases) EXPECT_EQ(RuleEquation(c.rule)->right.ToText(), c.right) << int{c.rule};
  EXPECT_FALSE(RuleEquation(53));
  EXPECT_FALSE(RuleEquation(kManualRule));
}

namespace {
// The catalogue as the README lists it: number, short name, name.
std::string CatalogueMarkdown() {
  // This heading has to match the line ReadmeCatalogue looks for, and each row ends in a newline,
  // because the two tables are compared as whole strings.
  std::string table = "| No. | short name | name |\n|---|---|---|\n";
  for (const TRuleNumber rule : CatalogueRules())
    table += "| " + std::to_string(rule) + " | " + RuleShortName(rule) + " | `" + RuleName(rule) + "` |\n";
  return table;
}

// Copies from the heading up to the first empty line or the end of the file, putting back the
// newline that getline removes. A file that does not open, or a heading that differs by one
// character, gives an empty string.
std::string ReadmeCatalogue() {
  std::ifstream readme(VANTIK_README);
  std::string line, table;
  bool inside = false;
  while (std::getline(readme, line)) {
    if (line == "| No. | short name | name |") inside = true;
    if (!inside) continue;
    if (line.empty()) break;
    table += line + "\n";
  }
  return table;
}
}  // namespace

TEST(RuleSamples, TheReadmeListsTheCatalogue) {
  const std::string readme = ReadmeCatalogue();
  ASSERT_FALSE(readme.empty()) << "no list of the rules in " << VANTIK_README << "; it should read:\n"
                               << CatalogueMarkdown();
  EXPECT_EQ(readme, CatalogueMarkdown()) << "the README's list of the rules should read:\n" << CatalogueMarkdown();
}
