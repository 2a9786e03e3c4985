// What every -o output of the batch front end shares: it never replaces an
// input, and a failed write leaves no file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/print_inputs.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a temporary folder of its own, so a listing of that folder shows what the
// command left behind.
class CliOutputs : public ::testing::Test, protected TTempFolder {
 protected:
  CliOutputs() : TTempFolder("vantik-cli-outputs") {}

  // Everything in the folder but the files the test made itself.
  std::vector<std::string> OtherFiles(const std::vector<std::string>& made) const {
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(Folder())) {
      // Only the bare file name is compared, so callers pass "p.eq" and not the full path.
      // Leftovers under any other name, temporary ones included, are reported.
      const std::string name = entry.path().filename();
      if (std::find(made.begin(), made.end(), name) == made.end()) others.push_back(name);
    }
    return others;
  }
};

// The command with a file size limit of 0: every write to a file fails, as
// on a full disk. Its standard error goes through a pipe, which the limit
// does not stop.
CliRun RunCliWithoutSpace(const std::vector<std::string>& args) {
  std::string cli = VANTIK_CLI;
  for (const std::string& a : args) cli += " " + ShellQuote(a);
  // Ignoring XFSZ survives exec, so a write past the limit returns an error instead of killing the
  // program. Descriptor 3 keeps the real standard output; 2>&1 must come before 1>&3, so that only
  // standard error enters the pipe. The limit is set in the subshell, which leaves cat free to
  // write, and pipefail passes on the program's exit code, since cat would otherwise end the
  // pipeline with 0.
  const std::string script = "set -o pipefail; { (trap '' XFSZ; ulimit -f 0; exec " + cli + ") 2>&1 1>&3 | cat >&2; } 3>&1";
  return RunCommand("bash -c " + ShellQuote(script));
}

}  // namespace

TEST_F(CliOutputs, AnOutputThatIsAnInputIsRefused) {
  const std::string proofText = PrintableProofText(3);
  const std::string a = Write("a.eq", proofText), b = Write("b.eq", proofText);
  // A relative link target is resolved from the link's own folder, so "a.eq" means the file beside
  // it. The hard link below has no target to follow: it is the same file under a second name, and
  // comparing paths would not reveal that.
  fs::create_symlink("a.eq", Path("link.pdf"));
  fs::create_symlink("a.eq", Path("link.png"));
  fs::create_hard_link(a, Path("hard.rtf"));
  // The output is matched against all inputs, not just the first: in the second and fourth calls
  // it leads to a, which comes after b.
  const std::vector<std::vector<std::string>> refused = {
      {"print", a, "-o", a},
      {"print", b, "-", a, "-o", Path("link.pdf")},
      {"axioms", a, "-o", a},
      {"axioms", b, a, "-o", Path("hard.rtf")},
      {"render", a, "--step", "1", "-o", Path("link.png")},
  };
  for (const auto& args : refused) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 2) << args[0] << " -o " << args.back();
    EXPECT_NE(run.err.find("is the input"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "") << "nothing is done";
  }
  EXPECT_EQ(Read(a), proofText);
  EXPECT_EQ(Read(b), proofText);
}

TEST_F(CliOutputs, AFailedWriteLeavesNoFileAndSaysWhy) {
  const std::string proof = Write("p.eq", PrintableProofText(3));
  // One command for each kind of output, chosen by the file extension.
  const std::vector<std::vector<std::string>> commands = {
      {"render", "--term", "-<.x.>-", "-o", Path("x.png")},
      {"render", "--term", "-<.x.>-", "-o", Path("x.svg")},
      {"render", "--term", "-<.x.>-", "-o", Path("x.pdf")},
      {"render", "--term", "-<.x.>-", "-o", Path("x.tex")},
      {"print", proof, "-o", Path("p.pdf")},
      {"axioms", proof, "-o", Path("p.rtf")},
  };
  for (const auto& args : commands) {
    const CliRun run = RunCliWithoutSpace(args);
    EXPECT_NE(run.code, 0) << args.back();
    EXPECT_NE(run.err.find("cannot write " + args.back() + ": "), std::string::npos) << run.err;
    EXPECT_EQ(OtherFiles({"p.eq"}), std::vector<std::string>{}) << args.back();
  }
}

TEST_F(CliOutputs, AFailedWriteLeavesTheOldFileWhole) {
  const std::string proof = Write("p.eq", PrintableProofText(3));
  // Write creates the old files while this list is built and returns their paths, so they exist
  // before the first command runs.
  const std::vector<std::vector<std::string>> commands = {
      {"axioms", proof, "-o", Write("old.rtf", "old listing")},
      {"render", "--term", "-<.x.>-", "-o", Write("old.tex", "old picture")},
      {"print", proof, "-o", Write("old.pdf", "old print")},
  };
  for (const auto& args : commands) {
    const std::string old = Read(args.back());
    EXPECT_NE(RunCliWithoutSpace(args).code, 0) << args.back();
    EXPECT_EQ(Read(args.back()), old);
  }
  EXPECT_EQ(OtherFiles({"p.eq", "old.rtf", "old.tex", "old.pdf"}), std::vector<std::string>{});
}

TEST_F(CliOutputs, ADanglingSymlinkOutputGetsItsTargetMade) {
  fs::create_symlink("made.svg", Path("link.svg"));
  const CliRun run = RunCli({"render", "--term", "-<.>-", "-o", Path("link.svg")});
  ASSERT_EQ(run.code, 0) << run.err;
  // The picture is written through the link; the link itself must not be replaced by a regular
  // file.
  EXPECT_TRUE(fs::is_symlink(Path("link.svg")));
  EXPECT_NE(Read(Path("made.svg")).find("<svg"), std::string::npos);
}

TEST_F(CliOutputs, CopiesStopWhereThePrintDialogStops) {
  const std::string proof = Write("p.eq", PrintableProofText(2));
  // 999 copies is the largest number accepted, so 1000 is the first one refused, and the message
  // names the limit.
  const CliRun run = RunCli({"print", proof, "--copies", "1000", "-o", Path("x.pdf")});
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("999"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(Path("x.pdf")));
}
