// The lemma commands: lemmas, apply --lemma, check and axioms with --lemmas.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "tests/cli/cli_run.h"
#include "tests/lemma_fixtures.h"
#include "tests/temp_folder.h"

using namespace lemma_fixtures;
namespace fs = std::filesystem;

namespace {

// lib/slide.eq (B3 with parameters f and g), lib/sub/plain.eq (the same
// without parameters), and p/use.eq, which applies slide.eq forwards and
// then reversed.
class CliLemmas : public ::testing::Test, protected TTempFolder {
 protected:
  // gtest constructs the fixture anew for each test, so tests that overwrite or remove slide.eq or
  // use.eq don't affect one another: these files are written again first.
  CliLemmas() : TTempFolder("vantik-cli-lemmas") {
    fs::create_directories(Folder() / "lib/sub");
    fs::create_directories(Folder() / "p");
    Save(*SlideProof(), "lib/slide.eq");
    Save(*SlideProof("Plain slide"), "lib/sub/plain.eq");
    const TLemma slide = LemmaNamed(*SlideProof(), "slide.eq");
    // A region reads first column, end column, first cell, end cell, with both ends exclusive.
    // Here 1,3 takes x22 and [a][b] and leaves out the wires on both sides; 0,1 takes the one cell
    // of x22.
    auto use = ProofUsing(slide, "----.x22.[a][b].----", {1, 3, 0, 1});
    // The forward step moves the block's left column from x22 to [b][a], so the region has
    // changed. The reversed step must select what the last step now holds, not the region used
    // above.
    const TSelectedRegion back = TSelectedRegion::Of(*use->LastStep()->grid, use->LastStep()->region);
    AppendLemmaStep(*use, slide, true, back);
    Save(*use, "p/use.eq");
  }
  void Save(const TProof& proof, const std::string& name) const { Write(name, ProofFileText(proof)); }
  CliRun Run(std::vector<std::string> args) const {
    // The option goes right after the command name, so args must hold at least that name. The
    // vector is a copy, so the caller's list stays as it was.
    args.insert(args.begin() + 1, {"--lemmas", Path("lib")});
    return RunCli(args);
  }
};

}  // namespace

TEST_F(CliLemmas, LemmasListsEveryMatchByNameDirectionAndTitle) {
  struct Case {
    const char* term;
    const char* region;
    const char* out;
  };
  // In slide.eq f and g are parameters, so it fits any two boxes; plain.eq fits only the literal
  // [f][g], which is why the second case lists both. The last region, 1,2, takes column 1 alone:
  // no lemma matches, and that is still exit 0 with empty output.
  const Case cases[] = {
      {"x22.[a][b]", "0,2,0,1", "slide.eq\tforward\tCross slides\n"},
      {"x22.[f][g]", "0,2,0,1", "slide.eq\tforward\tCross slides\nsub/plain.eq\tforward\tPlain slide\n"},
      {"----.[b][a].x22.----", "1,3,0,2", "slide.eq\treversed\tCross slides\n"},
      {"----.[b][a].x22.----", "1,2,0,2", ""},
  };
  for (const Case& c : cases) {
    const CliRun run = Run({"lemmas", c.term, c.region});
    EXPECT_EQ(run.code, 0) << c.term << run.err;
    EXPECT_EQ(run.out, c.out) << c.term;
  }
}

TEST_F(CliLemmas, ALemmaFolderThatIsNoFolderIsRefused) {
  for (const std::string command : {"lemmas", "check", "axioms"}) {
    // RunCli is called directly because Run would add the existing lib folder as a second
    // --lemmas.
    std::vector<std::string> args{command, "--lemmas", Path("gone")};
    // lemmas takes a term and a region, while check and axioms take a proof file. With the other
    // arguments valid, the missing folder is the only reason left to refuse.
    if (command == "lemmas") args.insert(args.end(), {"x22.[a][b]", "0,2,0,1"});
    else args.push_back(Path("p/use.eq"));
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 2) << command;
    EXPECT_EQ(run.out, "") << command;
    EXPECT_EQ(run.err, "vantik2-cli: the lemma folder " + Path("gone") + " is not a folder\n") << command;
  }
}

TEST_F(CliLemmas, LemmasNamesAFileThatDoesNotReadAndListsTheRest) {
  // The first line announces 3 steps but no step follows. One bad file in the library costs a
  // message on standard error, not the listing or the exit code.
  Write("lib/damaged.eq", "3\r\nnot a proof\r\n");
  const CliRun run = Run({"lemmas", "x22.[a][b]", "0,2,0,1"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "slide.eq\tforward\tCross slides\n");
  EXPECT_NE(run.err.find("lemma damaged.eq cannot be read"), std::string::npos) << run.err;
}

TEST_F(CliLemmas, ApplyByALemmaPrintsAsApplyByARule) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* out;
    const char* err;
  };
  // The exit code separates the outcomes: 0 prints the new term and its region, 1 means the lemma
  // was found but does not fit the region, 2 means no lemma could be taken from that name. In the
  // first case the region goes from 1,3,0,1 to 1,3,0,2 because the left column changes from x22,
  // one cell, to [b][a], two cells.
  const Case cases[] = {
      {{"apply", "----.x22.[a][b].----", "1,3,0,1", "--lemma", "slide.eq"}, 0, "----.[b][a].x22.----\n1,3,0,2\n", ""},
      {{"apply", "----.[b][a].x22.----", "1,3,0,2", "--lemma", "slide.eq", "--reversed"}, 0,
       "----.x22.[a][b].----\n1,3,0,1\n", ""},
      {{"apply", "----.[b][a].x22.----", "1,3,0,2", "--lemma", "slide.eq"}, 1, "",
       "vantik2-cli: lemma slide.eq does not match the region: column 1 of the selected block has 2 cells"},
      {{"apply", "x22.[a][b]", "0,2,0,1", "--lemma", "sub/plain.eq"}, 1, "",
       "vantik2-cli: lemma sub/plain.eq does not match the region: column 2 of the selected block is not"},
      {{"apply", "x22.[a][b]", "0,2,0,1", "--lemma", "gone.eq"}, 2, "",
       "vantik2-cli: lemma gone.eq is not in the proof's folder or the lemma folders"},
      {{"apply", "x22.[a][b]", "0,2,0,1", "--lemma", "../lib/slide.eq"}, 2, "", "vantik2-cli: lemma ../lib/slide.eq is refused"},
  };
  for (const Case& c : cases) {
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.code, c.code) << c.args[1] << run.err;
    EXPECT_EQ(run.out, c.out) << c.args[1];
    // err holds only the beginning of the expected message, so its length decides how much of the
    // actual text is compared.
    EXPECT_EQ(run.err.substr(0, std::string(c.err).size()), c.err) << run.err;
  }
  // A path to the file works without the folders.
  const CliRun direct = RunCli({"apply", "x22.[a][b]", "0,2,0,1", "--lemma", Path("lib/slide.eq")});
  EXPECT_EQ(direct.code, 0) << direct.err;
  EXPECT_EQ(direct.out, "[b][a].x22\n0,2,0,2\n");
}

TEST_F(CliLemmas, CheckVerifiesLemmaStepsAndKeepsItsExitCodes) {
  const CliRun clean = Run({"check", Path("p/use.eq")});
  EXPECT_EQ(clean.code, 0) << clean.out << clean.err;
  const std::string file = Path("p/use.eq");
  // Steps count from 0, and step 0 is the starting term. The file therefore has 3 steps, but only
  // steps 1 and 2 apply something and get a line.
  EXPECT_EQ(clean.out, file + ":1: lemma slide.eq\n" + file + ":2: lemma slide.eq reversed\n" + file +
                           ": 3 steps, 2 rule steps, 0 hand-made, 0 failing\n");
  // Without the folder the lemma is not found: no check could be made.
  const CliRun alone = RunCli({"check", file});
  EXPECT_EQ(alone.code, 2);
  EXPECT_NE(alone.out.find(file + ":1: lemma slide.eq is not in the proof's folder or the lemma folders\n"),
            std::string::npos)
      << alone.out;
  // Edited: the statement it made is gone.
  auto edited = SlideProof();
  // A hand-made step is added to the lemma and its term then replaced, so the proof now ends in
  // [f][g].x22. A lemma states that its first term equals its last, so use.eq, made from the
  // earlier ending, no longer agrees with it. Such a check was made and failed: exit 1, not 2.
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(*edited, kManualRule, region);
  edited->LastStep()->grid->Parse("[f][g].x22");
  Save(*edited, "lib/slide.eq");
  const CliRun changed = Run({"check", file});
  EXPECT_EQ(changed.code, 1);
  EXPECT_NE(changed.out.find(file + ":1: lemma slide.eq has changed since this step was made: it now states "
                                    "x22.[f][g] = [f][g].x22\n"),
            std::string::npos)
      << changed.out;
  // Circular: slide.eq now rests on itself.
  auto circular = ProofUsing(LemmaNamed(*SlideProof(), "slide.eq"), kSlideFirst, kWholeSlideFirst);
  // The comment of step 0 carries the title and, after the bar, the parameter names. The lemma
  // applied here comes from a fresh SlideProof in memory, because lib/slide.eq holds the edited
  // proof by now; saving under the same name closes the loop.
  circular->Step(0)->comment = "Cross slides | parameters: f g";
  Save(*circular, "lib/slide.eq");
  const CliRun cycle = Run({"check", file});
  EXPECT_EQ(cycle.code, 2);
  EXPECT_NE(cycle.out.find("is part of a cycle: slide.eq -> slide.eq"), std::string::npos) << cycle.out;
}

TEST_F(CliLemmas, AxiomsListsTheLemmasAndWhatTheyRestOn) {
  // A hand-made step in the lemma shows through; the lemma steps' own
  // comments do not.
  auto slide = SlideProof();
  TRegion region = slide->LastStep()->region;
  AppendRuleStep(*slide, kManualRule, region);
  slide->LastStep()->comment = "trusted";
  Save(*slide, "lib/slide.eq");
  // This use.eq replaces the fixture's and has a single lemma step, built from the slide with the
  // hand-made step in it.
  auto use = ProofUsing(LemmaNamed(*slide, "slide.eq"), "----.x22.[a][b].----", {1, 3, 0, 1});
  Save(*use, "p/use.eq");
  const CliRun run = Run({"axioms", Path("p/use.eq")});
  EXPECT_EQ(run.code, 0) << run.err;
  // B3 and "trusted" both come from inside slide.eq: the listing follows a lemma into its own
  // proof. use.eq itself adds only the name under (Lemmas).
  EXPECT_EQ(run.out, "(Manual steps)\ntrusted\n(Lemmas)\nslide.eq\n\nB3.  x.ST = TS.x\n");
  // Without slide.eq it can't be known what the proof rests on, so nothing is listed, not even a
  // partial result.
  fs::remove(Path("lib/slide.eq"));
  const CliRun missing = Run({"axioms", Path("p/use.eq")});
  EXPECT_EQ(missing.code, 2);
  EXPECT_EQ(missing.out, "");
}

TEST_F(CliLemmas, ExportWritesALemmaStepsTitleOverItsEquals) {
  // use.eq's two lemma steps: with the library found, the title stands over
  // both; without it, the stored comment, as for any hand-made step.
  struct Case {
    std::vector<std::string> args;
    bool title;
    bool comment;
  };
  const std::string use = Path("p/use.eq");
  const Case cases[] = {
      {{"export", "--lemmas", Path("lib"), use}, true, false},
      {{"export", use}, false, true},
      {{"export", "--lemmas", Path("lib"), use, "--names", "full"}, true, false},
      {{"export", "--lemmas", Path("lib"), use, "--names", "none"}, false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--fragment", "-o", Path("use.tex")});
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string tex = Read(Path("use.tex"));
    // Counts occurrences by searching again one character after each hit.
    const auto count = [&](const std::string& word) {
      std::size_t n = 0;
      for (std::size_t at = tex.find(word); at != std::string::npos; at = tex.find(word, at + 1)) ++n;
      return n;
    };
    // One hit per lemma step makes 2. With --names none neither the title nor the stored comment
    // is written, so both counts are 0.
    EXPECT_EQ(count("Cross"), c.title ? 2u : 0u) << args[1] << " " << args.back();
    // The reversed step's comment, "lemma slide.eq reversed", contains the searched words too, so
    // both steps count.
    EXPECT_EQ(count("lemma slide.eq"), c.comment ? 2u : 0u) << args[1];
  }
}
