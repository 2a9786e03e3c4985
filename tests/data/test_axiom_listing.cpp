/*
 * Saves small proofs to temporary files, has AxiomListing read them back and compares the lines it
 * returns with the expected ones. WriteProof builds the sound proofs, and the first step of each
 * brings in rule 0, so the expected lists hold a line for rule 0 beside the lines under test.
 * Hand-made comments come first under a heading, in the order of the comparison passed in, and the
 * rules follow by number. The last test checks CompareIgnoringAsciiCase on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/proof_file.h"
#include "print/axiom_listing.h"
#include "model/proof.h"
#include "tests/temp_folder.h"
#include "rules/rule_numbers.h"

namespace {

struct PlannedStep {
  std::int8_t rule;
  std::string comment;
};

class AxiomListingTest : public ::testing::Test, protected TTempFolder {
 protected:
  AxiomListingTest() : TTempFolder("vantik-axioms") {}

  // A proof file whose first step carries rule 0 and whose later steps carry
  // the given rules and comments.
  std::string WriteProof(const std::string& name, const std::vector<PlannedStep>& later) {
    TProof proof;
    // A new TProof already holds step 0, so the planned steps are pushed behind it.
    proof.Step(0)->grid->Parse("-");
    for (const PlannedStep& planned : later) {
      auto step = std::make_unique<TStep>();
      step->grid->Parse("-");
      step->rule = planned.rule;
      step->comment = planned.comment;
      proof.PushStep(std::move(step));
    }
    const std::string path = Path(name);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed save is recorded
    // here and the path still goes back to the test.
    EXPECT_TRUE(SaveProofFile(proof, path));
    return path;
  }
};

using Lines = std::vector<std::string>;

TEST_F(AxiomListingTest, ManualCommentsSortedOnceThenRulesByNumber) {
  const std::string first =
      WriteProof("one.eq", {{kManualRule, "b"}, {kUpperForkJoinToJoinForkRule, "T7.  <-.-> = ><"}, {kManualRule, "a"}});
  const std::string second =
      WriteProof("two.eq", {{kInsertIdentityBeforeRule, "A1.  col = id.col"}, {kManualRule, "b"}});
  // "b" stands in both files and is listed once. A1 comes before T7 although its file is read
  // second. The parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(AxiomListing({first, second}, CompareIgnoringAsciiCase),
            (Lines{"(Manual steps)", "a", "b", "", "A1.  col = id.col", "T7.  <-.-> = ><"}));
}

TEST_F(AxiomListingTest, WithoutHandMadeStepsTheListingStartsWithRuleZero) {
  const std::string proof = WriteProof("p.eq", {{kEncloseInBangRule, "r0.  T = !-T"}});
  EXPECT_EQ(AxiomListing({proof}, CompareIgnoringAsciiCase), (Lines{"", "r0.  T = !-T"}));
}

TEST_F(AxiomListingTest, RuleNamesComeFromTheCatalogueNotFromTheFile) {
  // A stored comment is what the file says; the listing names the number.
  const std::string proof =
      WriteProof("p.eq", {{kInsertIdentityBeforeRule, "renamed by hand"}, {100, "x"}, {-56, "y"}});
  // Numbers without a name each give "..", and two different ones give two lines. As a signed
  // number -56 would sort before rule 0, yet it is expected behind A1; as an unsigned byte it is
  // 200.
  EXPECT_EQ(AxiomListing({proof}, CompareIgnoringAsciiCase), (Lines{"", "A1.  col = id.col", "..", ".."}));
}

TEST_F(AxiomListingTest, CaseVariantsAreKeptNextToEachOtherAndRepeatsDropped) {
  const std::string proof = WriteProof("p.eq", {{kManualRule, "ind"},
                                                {kManualRule, "Zeta"},
                                                {kManualRule, "IND"},
                                                {kManualRule, "ind"},
                                                {kManualRule, "Ind"},
                                                {kManualRule, "alpha"},
                                                {kManualRule, "ind"}});
  const Lines lines = AxiomListing({proof}, CompareIgnoringAsciiCase);
  // The heading, five distinct spellings out of seven comments, and the line for rule 0.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "(Manual steps)");
  EXPECT_EQ(lines[1], "alpha");
  // The comparison calls these three equal, so byte order settles them: "I" is 73 and "i" is 105.
  EXPECT_EQ((Lines{lines[2], lines[3], lines[4]}), (Lines{"IND", "Ind", "ind"}));
  // Plain byte order would put "Zeta" before "alpha", since "Z" is 90 and "a" is 97.
  EXPECT_EQ(lines[5], "Zeta");
  EXPECT_EQ(lines[6], "");
}

TEST_F(AxiomListingTest, TheCallersComparisonDecidesTheOrder) {
  const std::string proof = WriteProof("p.eq", {{kManualRule, "a"}, {kManualRule, "c"}, {kManualRule, "b"}});
  // Swapping the arguments turns the order round: for "a" and "c" it returns a positive value, so
  // "c" goes first.
  const TTextCompare reversed = [](const std::string& a, const std::string& b) { return b.compare(a); };
  EXPECT_EQ(AxiomListing({proof}, reversed), (Lines{"(Manual steps)", "c", "b", "a", ""}));
}

TEST_F(AxiomListingTest, BreaksAndUnreadableFilesContributeNothing) {
  // The truncated file announces three steps and holds one hand-made step:
  // a failed read adds nothing, not even the steps read before the failure.
  const std::string truncated = Write("cut.eq", "3\n0,(0,0),-1,0,0\n\n-\n0,(0,0),-1,0,1\nfrom cut\n-\n");
  const std::string good = WriteProof("good.eq", {{kManualRule, "kept"}});
  const std::string missing = Path("missing.eq");
  EXPECT_EQ(AxiomListing({"-", truncated, missing, "-", good}, CompareIgnoringAsciiCase),
            (Lines{"(Manual steps)", "kept", ""}));
  // With no proof read there is no heading and no line for rule 0 either.
  EXPECT_TRUE(AxiomListing({"-", missing}, CompareIgnoringAsciiCase).empty());
}

TEST(CompareIgnoringAsciiCase, OrdersLikeLowerCaseBytes) {
  EXPECT_EQ(CompareIgnoringAsciiCase("abc", "ABC"), 0);
  EXPECT_LT(CompareIgnoringAsciiCase("ab", "ABC"), 0);
  EXPECT_GT(CompareIgnoringAsciiCase("b", "A"), 0);
  EXPECT_LT(CompareIgnoringAsciiCase("", "a"), 0);
}

}  // namespace
