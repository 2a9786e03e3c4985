// Lemma steps checked by reference: found, unchanged, proved, and the
// rewrite they claim.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "lemma/lemma_check.h"
#include "lemma/lemma_folders.h"
#include "tests/lemma_fixtures.h"
#include "tests/temp_folder.h"

using namespace lemma_fixtures;
namespace fs = std::filesystem;

namespace {

// A library folder "lib" and a proof "p/use.eq" that uses lib's slide.eq
// once, on x22.[a][b] inside a wider term.
class LemmaCheckTest : public ::testing::Test, protected TTempFolder {
 protected:
  LemmaCheckTest() : TTempFolder("vantik-lemma-check") {
    fs::create_directories(Folder() / "lib");
    fs::create_directories(Folder() / "p");
  }
  std::string Lib() const { return Path("lib"); }
  void Save(const TProof& proof, const std::string& name) const { Write(name, ProofFileText(proof)); }
  // The proof of p/use.eq, naming the lemma as `name`.
  std::unique_ptr<TProof> UseOf(const TProof& lemmaProof, const std::string& name) const {
    // The region takes columns 1 and 2, up to but not including 3, so x22.[a][b] is rewritten and
    // the outer wires stay. The step carries the hash of lemmaProof, whatever file is later saved
    // under that name.
    return ProofUsing(LemmaNamed(lemmaProof, name), "----.x22.[a][b].----", {1, 3, 0, 1});
  }
  // Builds a fresh checker each time, so files changed since the last call are read anew. It stays
  // in checker_ for tests that ask it afterwards for FilesRead or FoundationOf.
  TCheckedFile CheckUse() {
    checker_ = std::make_unique<TLemmaChecker>(std::vector<std::string>{Lib()});
    return checker_->CheckFile(Path("p/use.eq"));
  }
  std::unique_ptr<TLemmaChecker> checker_;
};

std::string Failures(const TProofCheck& check) {
  std::string out;
  for (const auto& f : check.failures) out += std::to_string(f.step) + ": " + f.reason + "\n";
  return out;
}

}  // namespace

TEST_F(LemmaCheckTest, AStepByALemmaThatHoldsChecks) {
  Save(*SlideProof(), "lib/slide.eq");
  Save(*UseOf(*SlideProof(), "slide.eq"), "p/use.eq");
  const TCheckedFile checked = CheckUse();
  ASSERT_TRUE(checked.read);
  EXPECT_TRUE(checked.check.Holds()) << Failures(checked.check);
  EXPECT_EQ(checked.check.referencedSteps, std::vector<std::int32_t>{1});
  EXPECT_EQ(checked.check.referencedNames, std::vector<std::string>{"lemma slide.eq"});
  EXPECT_TRUE(checked.check.handMadeSteps.empty());
  EXPECT_EQ(checked.check.ruleSteps, 1);
}

TEST_F(LemmaCheckTest, ALemmaInTheProofsOwnFolderComesFirst) {
  // A changed copy in the library is hidden by the proof's own.
  auto changed = SlideProof();
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(*changed, kManualRule, region);
  Save(*changed, "lib/slide.eq");
  Save(*SlideProof(), "p/slide.eq");
  Save(*UseOf(*SlideProof(), "slide.eq"), "p/use.eq");
  EXPECT_TRUE(CheckUse().check.Holds());
}

// Each case saves its files through make and must yield one failure at step 1, whose reason begins
// with the given text. The cases run in one fixture, so the loop empties the folders before each.
TEST_F(LemmaCheckTest, EachFailureSaysWhy) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;  // the start of step 1's reason
    bool unchecked;      // no check could be made
  };
  // Whatever name is given, the step is made from the unchanged slide proof, so these cases fail
  // only through the name or the lemma file found under it.
  const auto use = [&](const std::string& name) { Save(*UseOf(*SlideProof(), name), "p/use.eq"); };
  const auto slide = [&] { Save(*SlideProof(), "lib/slide.eq"); };
  const Case cases[] = {
      {"missing", [&] { use("slide.eq"); }, "lemma slide.eq is not in the proof's folder or the lemma folders", true},
      {"no name", [&] { use(""); }, "the lemma step names no lemma file", true},
      {"dot dot", [&] { slide(); use("../lib/slide.eq"); }, "lemma ../lib/slide.eq is refused: its name leaves", true},
      {"absolute", [&] { slide(); use(Path("lib/slide.eq")); }, "lemma /", true},
      {"symlink out",
       [&] {
         // The target holds a proof that would check, so the refusal comes from where the link
         // leads.
         Save(*SlideProof(), "outside.eq");
         fs::create_symlink(Path("outside.eq"), Path("lib/slide.eq"));
         use("slide.eq");
       },
       "lemma slide.eq is refused: it leads out of the lemma folder", true},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(Path("lib/slide.eq").c_str(), 0600), 0); use("slide.eq"); },
       "lemma slide.eq cannot be read: ", true},
      {"folder", [&] { fs::create_directories(Path("lib/slide.eq")); use("slide.eq"); }, "lemma slide.eq cannot be read: ", true},
      {"damaged", [&] { Write("lib/slide.eq", "2\r\nnot a proof\r\n"); use("slide.eq"); }, "lemma slide.eq cannot be read: ", true},
      {"1 GB",
       [&] {
         Write("lib/slide.eq", "");
         // Sets the length to 2^30 bytes without writing them; resize_file needs the file to
         // exist, hence the empty Write before it.
         fs::resize_file(Path("lib/slide.eq"), std::uintmax_t{1} << 30);
         use("slide.eq");
       },
       "lemma slide.eq cannot be read: too large", true},
      {"changed",
       [&] {
         auto changed = SlideProof();
         TRegion region{0, 1, 0, 1};
         AppendRuleStep(*changed, kManualRule, region);
         // The new last term changes what the lemma states and so its hash, which no longer equals
         // the one stored in the step.
         changed->LastStep()->grid->Parse("[f][g].x22");
         Save(*changed, "lib/slide.eq");
         use("slide.eq");
       },
       "lemma slide.eq has changed since this step was made: it now states x22.[f][g] = [f][g].x22", false},
      {"fails its own check",
       [&] {
         auto broken = SlideProof();
         // The end terms stay, so the hash still matches and the lemma's own step fails. Its
         // region sits in step 0, but the failure names step 1.
         broken->Step(0)->region = {0, 1, 0, 1};  // B3 is not offered on the cross alone
         Save(*broken, "lib/slide.eq");
         use("slide.eq");
       },
       "lemma slide.eq does not check: slide.eq:1: rule 8", false},
      {"not the rewrite",
       [&] {
         slide();
         auto proof = UseOf(*SlideProof(), "slide.eq");
         proof->LastStep()->grid->Parse("----.[a][b].x22.----");
         Save(*proof, "p/use.eq");
       },
       "lemma slide.eq gives ----.[b][a].x22.----, not ----.[a][b].x22.----", false},
      {"does not match",
       [&] {
         slide();
         auto proof = UseOf(*SlideProof(), "slide.eq");
         // Columns 1 up to 2 hold just x22, one column, while the lemma's side x22.[f][g] has two.
         proof->Step(0)->region = {1, 2, 0, 1};
         Save(*proof, "p/use.eq");
       },
       "lemma slide.eq does not apply to the region 1,2,0,1 stored with step 0: the selected block has 1 columns", false},
  };
  for (const Case& c : cases) {
    for (const char* name : {"lib", "p"}) {
      fs::remove_all(Folder() / name);
      fs::create_directories(Folder() / name);
    }
    fs::remove(Path("outside.eq"));
    c.make();
    const TCheckedFile checked = CheckUse();
    ASSERT_TRUE(checked.read) << c.what;
    ASSERT_EQ(checked.check.failures.size(), 1u) << c.what << "\n" << Failures(checked.check);
    EXPECT_EQ(checked.check.failures[0].step, 1) << c.what;
    const std::string& reason = checked.check.failures[0].reason;
    // Compares only as much of the reason as the case gives, since the rest can hold the temporary
    // folder's path.
    EXPECT_EQ(reason.substr(0, std::string(c.reason).size()), c.reason) << c.what << ": " << reason;
    EXPECT_EQ(checked.check.referencesUnchecked, c.unchecked ? 1 : 0) << c.what;
  }
}

TEST_F(LemmaCheckTest, CyclesAreNamed) {
  // a uses b and b uses a, both stating the slide; c uses itself.
  const auto saveUsing = [&](const std::string& file, const std::string& name) {
    // The step is made from SlideProof, not from the named file, so a.eq can refer to b.eq before
    // that exists. The files state the same slide, so the hashes match and only the cycle is left
    // to report.
    Save(*ProofUsing(LemmaNamed(*SlideProof(), name), kSlideFirst, kWholeSlideFirst), file);
  };
  saveUsing("lib/a.eq", "b.eq");
  saveUsing("lib/b.eq", "a.eq");
  saveUsing("lib/c.eq", "c.eq");
  TLemmaChecker checker({});
  const TCheckedFile a = checker.CheckFile(Path("lib/a.eq"));
  ASSERT_EQ(a.check.failures.size(), 1u);
  EXPECT_NE(a.check.failures[0].reason.find("is part of a cycle: " + Path("lib/a.eq") + " -> b.eq -> " + Path("lib/a.eq")),
            std::string::npos)
      << a.check.failures[0].reason;
  EXPECT_EQ(a.check.referencesUnchecked, 1);
  const TCheckedFile c = checker.CheckFile(Path("lib/c.eq"));
  ASSERT_EQ(c.check.failures.size(), 1u);
  EXPECT_NE(c.check.failures[0].reason.find("lemma c.eq is part of a cycle: " + Path("lib/c.eq") + " -> " + Path("lib/c.eq")),
            std::string::npos)
      << c.check.failures[0].reason;
}

TEST_F(LemmaCheckTest, AChainOfAThousandLemmasIsCheckedEachFileOnce) {
  // L0 uses L1, ... L998 uses L999, which is proved by its rule.
  constexpr int kChain = 1000;
  Save(*SlideProof(), "lib/L" + std::to_string(kChain - 1) + ".eq");
  for (int k = 0; k < kChain - 1; ++k) {
    auto link = ProofUsing(LemmaNamed(*SlideProof(), "L" + std::to_string(k + 1) + ".eq"), kSlideFirst, kWholeSlideFirst);
    // The declaration makes f and g parameters of the link; L0 needs them to match the labels a
    // and b in use.eq.
    link->Step(0)->comment = "parameters: f g";
    Save(*link, "lib/L" + std::to_string(k) + ".eq");
  }
  Save(*UseOf(*SlideProof(), "L0.eq"), "p/use.eq");
  const TCheckedFile checked = CheckUse();
  EXPECT_TRUE(checked.check.Holds()) << Failures(checked.check);
  // The 1000 lemmas and use.eq itself: 1001 files.
  EXPECT_EQ(checker_->FilesRead(), kChain + 1);
  // Broken at the far end, the root cause comes through once.
  auto broken = SlideProof();
  broken->Step(0)->region = {0, 1, 0, 1};
  Save(*broken, "lib/L" + std::to_string(kChain - 1) + ".eq");
  // Reading starts over with a new checker. The links' end terms and hashes are as before, so the
  // failure in L999 passes up through 998 links, and the reason goes straight from L0 to L999
  // without naming those between.
  const TCheckedFile failing = CheckUse();
  ASSERT_EQ(failing.check.failures.size(), 1u);
  EXPECT_EQ(failing.check.failures[0].reason.rfind("lemma L0.eq does not check: L999.eq:1: rule 8", 0), 0u)
      << failing.check.failures[0].reason.substr(0, 200);
}

TEST_F(LemmaCheckTest, WhatALemmaRestsOnIsListedOnce) {
  // slide.eq by B3; twice.eq uses slide.eq both ways and has a hand-made step.
  Save(*SlideProof(), "lib/slide.eq");
  auto twice = ProofUsing(LemmaNamed(*SlideProof(), "slide.eq"), kSlideFirst, kWholeSlideFirst);
  // The second step goes back, so its region is taken on the term the first step left, [g][f].x22,
  // before the new step is appended.
  const TSelectedRegion back = TSelectedRegion::Of(*twice->LastStep()->grid, kWholeSlideLast);
  ASSERT_TRUE(AppendLemmaStep(*twice, LemmaNamed(*SlideProof(), "slide.eq"), true, back));
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(*twice, kManualRule, region);
  twice->LastStep()->comment = "by hand";
  Save(*twice, "lib/twice.eq");
  TProof user;
  user.Step(0)->grid->Parse(kSlideFirst);
  TLemma lemma = *LemmaOfProof(*twice, "twice.eq", "twice.eq");
  ASSERT_TRUE(AppendLemmaStep(user, lemma, false, TSelectedRegion::Of(*user.Step(0)->grid, kWholeSlideFirst)));
  Save(user, "p/use.eq");
  const TCheckedFile checked = CheckUse();
  EXPECT_TRUE(checked.check.Holds()) << Failures(checked.check);
  const TLemmaFile* file = checker_->File(checked.key);
  ASSERT_TRUE(file);
  // use.eq names just twice.eq; slide.eq is reached through it and listed once though twice.eq
  // uses it two times. The rule and the hand-made step likewise come from the lemmas, not from
  // use.eq.
  const TLemmaFoundation foundation = checker_->FoundationOf(file->uses);
  EXPECT_EQ(foundation.lemmas, (std::vector<std::string>{"twice.eq", "slide.eq"}));
  EXPECT_EQ(foundation.handMade, std::vector<std::string>{"by hand"});
  EXPECT_EQ(foundation.rules, (std::vector<TRuleNumber>{0, 0, kMoveCrossRightRule}));
}

// The check looks at the name's text alone. A part that is exactly .. is refused even where the
// path would stay inside, as in a/../b.eq, while ..a.eq and a../b.eq merely contain dots.
TEST(LemmaNames, RefusedBeforeAnyFolderIsLookedAt) {
  for (const char* name : {"", "/etc/passwd", "..", "../a.eq", "a/../b.eq", "a/.."})
    EXPECT_NE(LemmaNameRefusal(name), "") << name;
  for (const char* name : {"a.eq", "sub/a.eq", "..a.eq", "a../b.eq"}) EXPECT_EQ(LemmaNameRefusal(name), "") << name;
}

TEST(LemmaNames, TheFolderListsItsProofFilesAndNoneOutside) {
  TTempFolder folder("vantik-lemma-names");
  fs::create_directories(folder.Folder() / "lib/sub");
  // The three proof files have the same text, so link.eq can be left out only for where it leads.
  folder.Write("lib/a.eq", "1\r\n0,(0,1),-1,0,0\r\n\r\n-\r\n");
  folder.Write("lib/sub/b.eq", "1\r\n0,(0,1),-1,0,0\r\n\r\n-\r\n");
  folder.Write("lib/notes.txt", "");
  folder.Write("outside.eq", "1\r\n0,(0,1),-1,0,0\r\n\r\n-\r\n");
  fs::create_symlink(folder.Path("outside.eq"), folder.Path("lib/link.eq"));
  // The link leads to the folder that holds lib. Following it would list outside.eq and come back
  // to lib/up again without end.
  fs::create_directory_symlink(folder.Folder(), folder.Folder() / "lib/up");
  EXPECT_EQ(LemmaNamesIn(folder.Path("lib")), (std::vector<std::string>{"a.eq", "sub/b.eq"}));
}
