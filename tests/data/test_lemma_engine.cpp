// Lemmas: the declaration, the step comment, matching and the rewrite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lemma/lemma_library.h"
#include "lemma/lemma_match.h"
#include "lemma/lemma_reference.h"
#include "lemma/lemma_statement.h"
#include "tests/lemma_fixtures.h"

using namespace lemma_fixtures;

namespace {

// Makes a lemma stating first = last with no rule behind it: a hand-made step is appended and its
// term then overwritten with last. Without parameters the comment reads "t | parameters:" and
// declares none.
TLemma LemmaOf(const std::string& first, const std::string& last, std::vector<std::string> parameters = {}) {
  TProof proof;
  proof.Step(0)->grid->Parse(first);
  std::string declaration = "t | parameters:";
  for (const std::string& p : parameters) declaration += " " + p;
  proof.Step(0)->comment = declaration;
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(proof, kManualRule, region);
  proof.LastStep()->grid->Parse(last);
  return LemmaNamed(proof, "l.eq");
}

}  // namespace

// Only a last part that begins with "parameters:" is taken off the title, so "a | b" stays whole
// and "a | b | parameters: x" gives the title "a | b". Spaces and commas both part the names, and
// spaces at the ends are dropped.
TEST(LemmaDeclaration, TitleAndParametersFromTheFirstComment) {
  struct Case {
    const char* comment;
    const char* title;
    std::vector<std::string> parameters;
  };
  const Case cases[] = {
      {"", "", {}},
      {"Cross slides", "Cross slides", {}},
      {"Cross slides | parameters: f g", "Cross slides", {"f", "g"}},
      {"  Cross slides |parameters:f,g  ", "Cross slides", {"f", "g"}},
      {"parameters: f", "", {"f"}},
      {"a | b", "a | b", {}},
      {"a | b | parameters: x", "a | b", {"x"}},
  };
  for (const Case& c : cases) {
    const TLemmaDeclaration declared = ReadLemmaDeclaration(c.comment);
    EXPECT_EQ(declared.title, c.title) << c.comment;
    EXPECT_EQ(declared.parameters, c.parameters) << c.comment;
  }
}

TEST(LemmaDeclaration, AnEmptyTitleIsTheName) {
  EXPECT_EQ(LemmaNamed(*SlideProof("parameters: f g"), "sub/slide.eq").title, "sub/slide.eq");
  EXPECT_EQ(LemmaNamed(*SlideProof(), "slide.eq").title, "Cross slides");
}

// The second reference has a space in its name and still reads back, so a name is not cut at its
// first space.
TEST(LemmaStepComment, ReadsBackWhatItWrites) {
  for (const TLemmaReference& reference : {TLemmaReference{"slide.eq", false, "0123abcd"},
                                           TLemmaReference{"sub/two words.eq", true, "ffffffff"}}) {
    const std::string comment = LemmaStepComment(reference);
    EXPECT_EQ(ReadLemmaStepComment(comment), reference) << comment;
  }
  EXPECT_EQ(LemmaStepComment({"a.eq", true, "0123abcd"}), "lemma a.eq reversed #0123abcd");
}

// Apart from "Manual", each comment misses the form in one place: no hash, seven digits instead of
// eight, g as a digit, a longer first word, no #, or no space after "lemma". Such a step must not
// be taken for a lemma step.
TEST(LemmaStepComment, OtherCommentsAreHandMadeSteps) {
  for (const char* comment : {"Manual", "lemma a.eq", "lemma a.eq #0123abc", "lemma a.eq #0123abcg", "lemmas a.eq #0123abcd",
                              "lemma a.eq 0123abcd", "lemmaa.eq #0123abcd"})
    EXPECT_FALSE(ReadLemmaStepComment(comment)) << comment;
  // The form with no name is a lemma step that names no file.
  const auto nameless = ReadLemmaStepComment("lemma #0123abcd");
  ASSERT_TRUE(nameless);
  EXPECT_EQ(nameless->name, "");
}

TEST(LemmaStatement, TheHashFollowsTheEndTermsOnly) {
  const TLemma slide = LemmaNamed(*SlideProof(), "slide.eq");
  // Neither title, file name nor parameters enter the hash: the second proof declares no
  // parameters and still gets the same one.
  EXPECT_EQ(slide.hash, LemmaNamed(*SlideProof("another title"), "other.eq").hash);
  EXPECT_EQ(slide.hash.size(), 8u);
  EXPECT_NE(slide.hash, LemmaOf(kSlideFirst, "[f][g].x22").hash);
  // The order of the sides counts: the same two terms swapped give another hash.
  EXPECT_NE(slide.hash, StatementHash(slide.last, slide.first));
  EXPECT_EQ(slide.Statement(), "x22.[f][g] = [g][f].x22");
}

// Each result is either the whole rewritten term or the start of the reason, so one comparison
// covers both. Reasons count columns from 1, regions from 0: in x22.[a][b] the block's column 2 is
// [a][b]. A box here has two wires on each side, so the second [a] of [a]-.[a]- becomes two wires
// beside the one already there, giving ---.
TEST(LemmaRewrite, ReplacesTheMatchedSideByTheOther) {
  struct Case {
    const char* first;
    const char* last;
    std::vector<std::string> parameters;
    const char* term;
    TRegion region;
    bool reversed;
    const char* result;  // or the start of the reason it does not match
  };
  const Case cases[] = {
      // Parameters bind to the labels they meet, inside a wider term.
      {kSlideFirst, kSlideLast, {"f", "g"}, "----.x22.[a][b].----", {1, 3, 0, 1}, false, "----.[b][a].x22.----"},
      {kSlideFirst, kSlideLast, {"f", "g"}, "----.[b][a].x22.----", {1, 3, 0, 2}, true, "----.x22.[a][b].----"},
      {kSlideFirst, kSlideLast, {"f", "g"}, "x22.[a][a]", {0, 2, 0, 1}, false, "[a][a].x22"},
      // Without parameters a label is itself.
      {kSlideFirst, kSlideLast, {}, "x22.[a][b]", {0, 2, 0, 1}, false, "column 2 of the selected block is not"},
      {kSlideFirst, kSlideLast, {}, "x22.[f][g]", {0, 2, 0, 1}, false, "[g][f].x22"},
      // A parameter stands for one label throughout a match.
      {"[f].[f]", "[f]", {"f"}, "[a].[b]", {0, 2, 0, 1}, false, "the parameter f would stand for a and for b"},
      {"[f].[f]", "[f]", {"f"}, "[a].[a]", {0, 2, 0, 1}, false, "[a]"},
      // A side with fewer columns: a whole column goes; part of one is
      // left as wires so that its neighbours still meet.
      {"[f].[f]", "[f]", {"f"}, "[a]-.[a]-", {0, 2, 0, 1}, false, "[a]-.---"},
      // A side with more columns gets room by the identity columns.
      {"[f]", "[f].[f]", {"f"}, "-.[a].-", {1, 2, 0, 1}, false, "-.[a].[a].-"},
      {"[f]", "[f].[f]", {"f"}, "[a][b]", {0, 1, 0, 1}, false, "[a][b].[a]--"},
      // The shape decides before any label.
      {kSlideFirst, kSlideLast, {"f", "g"}, "x22.[a]", {0, 2, 0, 1}, false, "column 2 of the selected block has 1 cells"},
      {kSlideFirst, kSlideLast, {"f", "g"}, "x22.[a][b].-", {0, 3, 0, 1}, false, "the selected block has 3 columns"},
  };
  for (const Case& c : cases) {
    const TLemma lemma = LemmaOf(c.first, c.last, c.parameters);
    TGrid term;
    term.Parse(c.term);
    const TLemmaRewrite rewrite = RewriteByLemma(term, c.region, lemma, c.reversed);
    // A term in full; a reason by its start.
    const std::string got =
        rewrite.result ? rewrite.result->term.ToText() : rewrite.problem.substr(0, std::string(c.result).size());
    EXPECT_EQ(got, c.result) << c.term << " by " << c.first << " = " << c.last;
  }
}

TEST(LemmaRewrite, TheRegionLeftSelectsTheNewSideAsARulesDoes) {
  const TLemma slide = LemmaNamed(*SlideProof(), "slide.eq");
  TGrid term;
  term.Parse("----.x22.[a][b].----");
  const TLemmaRewrite rewrite = RewriteByLemma(term, TRegion{1, 3, 0, 1}, slide, false);
  ASSERT_TRUE(rewrite.result);
  // The new side begins with [b][a], two cells, where x22 was one, so the cell range grows from
  // 0,1 to 0,2. The columns stay 1 to 3, since both sides have two.
  EXPECT_EQ(rewrite.result->region, (TRegion{1, 3, 0, 2}));
  // Applying it back at that region gives the term again.
  const TLemmaRewrite back = RewriteByLemma(rewrite.result->term, rewrite.result->region, slide, true);
  ASSERT_TRUE(back.result);
  EXPECT_EQ(back.result->term, term);
}

// An offer is the lemma's index in the order of Add and whether its last side is the one that
// matches. For [a], twice.eq is index 2 and matches by its side [f], giving {2, true}. A block of
// x22 alone gets no offer, because a side must match the block as a whole.
TEST(LemmaLibrary, OffersTheLemmasWhoseSideEqualsTheBlockEitherWay) {
  TLemmaLibrary library;
  library.Add(LemmaNamed(*SlideProof(), "slide.eq"));
  library.Add(LemmaNamed(*SlideProof("plain"), "plain.eq"));  // no parameters: only x22.[f][g]
  TLemma other = LemmaOf("[f].[f]", "[f]", {"f"});
  // LemmaOf calls its lemmas l.eq, and Named below looks for this name.
  other.name = "twice.eq";
  library.Add(std::move(other));
  struct Case {
    const char* term;
    TRegion region;
    std::vector<TLemmaOffer> offers;
  };
  const Case cases[] = {
      {"x22.[a][b]", {0, 2, 0, 1}, {{0, false}}},
      {"x22.[f][g]", {0, 2, 0, 1}, {{0, false}, {1, false}}},
      {"[b][a].x22", {0, 2, 0, 2}, {{0, true}}},
      {"[a].[a]", {0, 2, 0, 1}, {{2, false}}},
      {"[a].[b]", {0, 2, 0, 1}, {}},
      {"[a]", {0, 1, 0, 1}, {{2, true}}},
      {"x22.[a][b]", {0, 1, 0, 1}, {}},
  };
  for (const Case& c : cases) {
    TGrid term;
    term.Parse(c.term);
    EXPECT_EQ(library.Offers(term, TSelectedRegion::Of(term, c.region)), c.offers) << c.term;
  }
  ASSERT_TRUE(library.Named("twice.eq"));
  EXPECT_EQ(library.Named("twice.eq")->first.ToText(), "[f].[f]");
}
