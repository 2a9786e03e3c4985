// Printing a lemma step: its comment is the title of the lemma it names,
// found where the check finds it; the stored comment where none is found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "print/print_job.h"
#include "print/printed_comments.h"
#include "rules/rule_catalogue.h"
#include "tests/data/print_fakes.h"
#include "tests/lemma_fixtures.h"
#include "tests/temp_folder.h"

using namespace lemma_fixtures;
namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// The expected titles show that the part before " | " is what gets printed: this declaration
// prints as "Plain slide".
constexpr char kPlainDeclaration[] = "Plain slide | parameters: f g";

// p/slide.eq beside the proof, lib/sub/plain.eq in a lemma folder, and
// p/use.eq, which uses both and names a lemma that is gone and one that
// does not read.
class PrintLemmaTitles : public ::testing::Test, protected TTempFolder {
 protected:
  // The files are written first and the proof is then built in memory only. p/use.eq itself is not
  // on disk until the collection test writes it.
  PrintLemmaTitles() : TTempFolder("vantik-print-lemmas") {
    fs::create_directories(Folder() / "lib/sub");
    fs::create_directories(Folder() / "p");
    Write("p/slide.eq", ProofFileText(*SlideProof()));
    Write("lib/sub/plain.eq", ProofFileText(*SlideProof(kPlainDeclaration)));
    Write("p/damaged.eq", "not a proof\n");
    const TLemma slide = LemmaNamed(*SlideProof(), "slide.eq");
    // The finished proof has seven steps, in the order the expected lists follow: 0 the start, 1
    // and 2 slide.eq, 3 sub/plain.eq, and 4 to 6 from the loop below.
    use_ = ProofUsing(slide, "----.x22.[a][b].----", {1, 3, 0, 1});
    AppendLemmaStep(*use_, slide, true, TSelectedRegion::Of(*use_->LastStep()->grid, use_->LastStep()->region));
    // Back where it started: the same block again.
    AppendLemmaStep(*use_, LemmaNamed(*SlideProof(kPlainDeclaration), "sub/plain.eq"), false,
                    TSelectedRegion::Of(*use_->LastStep()->grid, {1, 3, 0, 1}));
    for (const char* comment : {"lemma gone.eq #0badf00d", "lemma damaged.eq #0badf00d", "trusted"}) {
      TRegion region{0, 1, 0, 1};
      AppendRuleStep(*use_, kManualRule, region);
      // Set after the append, because appending a manual step stores "Manual" as its comment. The
      // last text, "trusted", names no lemma and has to print as it stands.
      use_->LastStep()->comment = comment;
    }
    // Kept for the case where sub/plain.eq is not found and the stored text must be printed
    // unchanged.
    plainComment_ = use_->Step(3)->comment;
  }
  std::unique_ptr<TProof> use_;
  std::string plainComment_;
};

TEST_F(PrintLemmaTitles, ALemmaStepPrintsItsLemmasTitleWhereTheLemmaIsFound) {
  // Guards the index used in the constructor: if step 3 were another step, the expected lists
  // below would compare the wrong text.
  ASSERT_EQ(plainComment_.rfind("lemma sub/plain.eq #", 0), 0u) << plainComment_;
  struct Case {
    const char* what;
    std::vector<std::string> lemmaFolders;
    Texts comments;
  };
  const Case cases[] = {
      {"with the lemma folder",
       {Path("lib")},
       {"", "Cross slides", "Cross slides", "Plain slide", "lemma gone.eq #0badf00d", "lemma damaged.eq #0badf00d",
        "trusted"}},
      {"the proof's own folder alone",
       {},
       {"", "Cross slides", "Cross slides", plainComment_, "lemma gone.eq #0badf00d", "lemma damaged.eq #0badf00d",
        "trusted"}},
  };
  // slide.eq lies beside the proof, so steps 1 and 2 get their title in both cases. Step 3 depends
  // on lib: without it, nothing under p matches sub/plain.eq.
  for (const Case& c : cases)
    EXPECT_EQ(PrintedComments(*use_, Path("p/use.eq"), c.lemmaFolders), c.comments) << c.what;
  // A proof without a file has no folder of its own.
  EXPECT_EQ(PrintedComments(*use_, "", {Path("p")})[1], "Cross slides");
  // With neither a proof path nor a lemma folder there is nowhere to look, so even step 1 falls
  // back to its stored comment.
  EXPECT_EQ(PrintedComments(*use_, "", {})[1], use_->Step(1)->comment);
}

TEST_F(PrintLemmaTitles, TheTitleStandsOverTheStepInAProofAndInACollection) {
  // Keeps the drawing order, so comparing two results also compares the sequence of the comments.
  const auto boxed = [](const TRecordingTarget& target) {
    Texts texts;
    for (const auto& text : target.canvas.texts)
      if (text.kind == "boxed") texts.push_back(text.text);
    return texts;
  };
  const auto count = [](const Texts& texts, const std::string& text) {
    return std::count(texts.begin(), texts.end(), text);
  };
  TRecordingProgress progress;
  TRecordingTarget single{2000, 100000};
  PrintProof(single, progress, *use_, Path("p/use.eq"), TPrintOptions{}, {Path("lib")});
  const Texts printed = boxed(single);
  // Steps 1 and 2 both name slide.eq, hence two.
  EXPECT_EQ(count(printed, "Cross slides"), 2) << ::testing::PrintToString(printed);
  EXPECT_EQ(count(printed, "Plain slide"), 1);
  EXPECT_EQ(count(printed, "lemma gone.eq #0badf00d"), 1);
  // The title replaces the stored comment and is not printed beside it.
  EXPECT_EQ(count(printed, use_->Step(1)->comment), 0);

  // ReadCollection takes the proof from disk, so the file has to exist before the call. The print
  // above needed the path only to find the proof's folder.
  Write("p/use.eq", ProofFileText(*use_));
  std::vector<TCollectionEntry> entries = ReadCollection({Path("p/use.eq")});
  TRecordingTarget collection{2000, 100000};
  PrintCollection(collection, progress, entries, TPrintOptions{}, {Path("lib")});
  EXPECT_EQ(boxed(collection), printed) << "each entry looks its lemmas up from its own folder";
}

}  // namespace
