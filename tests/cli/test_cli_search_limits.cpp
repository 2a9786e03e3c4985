// What search says of options and limits it cannot honour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/temp_folder.h"

namespace {

const char* const kFrom = "-.:10f::00cde:'d'";
const char* const kTo = "!-._!2--.__2>2.__2<2._)20--._-:10f::00cde:'d'.)";

struct TRefusal {
  std::vector<std::string> args;
  std::string error;
};

}  // namespace

TEST(CliSearchLimits, RefusesWhatItCannotHonourByName) {
  const std::vector<TRefusal> cases = {
      {{"search", "-", "-", "--fast"}, "vantik2-cli: unknown option --fast\n"},
      {{"search", "--best", "-", "-"}, "vantik2-cli: unknown option --best\n"},
      {{"search", "-", "-", "--seconds", "1e10"},
       "vantik2-cli: bad --seconds \"1e10\" (expected a positive number up to 1e9)\n"},
      {{"search", "-", "-", "--seconds", "1e300"},
       "vantik2-cli: bad --seconds \"1e300\" (expected a positive number up to 1e9)\n"},
  };
  for (const TRefusal& refusal : cases) {
    const CliRun run = RunCli(refusal.args);
    EXPECT_EQ(run.code, 2) << refusal.error;
    EXPECT_EQ(run.err, refusal.error);
    EXPECT_EQ(run.out, "");
  }
}

// Terms that start with wires are terms, not options; the longest time
// allowed still searches.
TEST(CliSearchLimits, TermsLikeOptionsAndTheLongestTimeStillSearch) {
  const CliRun wires = RunCli({"search", "--x", "--x", "--max-steps", "1"});
  EXPECT_EQ(wires.code, 0) << wires.err;
  const CliRun longest = RunCli({"search", kFrom, kTo, "--seconds", "1e9", "--max-steps", "3"});
  EXPECT_EQ(longest.code, 0) << longest.err;
  EXPECT_EQ(longest.err, "");
}

TEST(CliSearchLimits, AFoundChainThatCannotBeWrittenHasItsOwnCode) {
  TTempFolder folder("vantik-search");
  const std::string out = folder.Path("missing/found.eq");
  const CliRun run = RunCli({"search", kFrom, kTo, "--max-steps", "3", "-o", out});
  EXPECT_EQ(run.code, 3);
  EXPECT_NE(run.out.find(kTo), std::string::npos) << "the chain is printed";
  EXPECT_EQ(run.err.rfind("vantik2-cli: cannot write " + out + ": ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("(the chain above was found)"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

// Where the system gives fewer threads than asked (here a limit on the
// processes of the user it runs as), the search runs on those and says so.
TEST(CliSearchLimits, FewerThreadsThanAskedAreSaidAndUsed) {
  if (!std::filesystem::exists("/usr/bin/setpriv") || !std::filesystem::exists("/usr/bin/prlimit"))
    GTEST_SKIP() << "needs setpriv and prlimit";
  const std::string command = std::string("/usr/bin/prlimit --nproc=24 /usr/bin/setpriv --reuid=65534 --regid=65534 "
                                          "--clear-groups ") +
                              VANTIK_CLI + " search " + ShellQuote(kFrom) + " " + ShellQuote(kTo) +
                              " --max-steps 3 --threads 200";
  const CliRun run = RunCommand(command);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find(kTo), std::string::npos);
  EXPECT_NE(run.err.find("of the 200 threads asked for; the search ran on "), std::string::npos) << run.err;
}

// Two steps far inside a row of crosses, found in a window: the chain is
// shortest there, and search says a shorter one might change the rest.
TEST(CliSearchLimits, AChainFoundInAWindowSaysWhatItIsShortestAmong) {
  std::string from, to;
  for (int c = 0; c < 40; ++c) {
    from += c ? ".x" : "x";
    to += c ? ".x" : "x";
    if (c == 18 || c == 21) to += ".--";
  }
  const CliRun run = RunCli({"search", from, to, "--threads", "2"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.substr(run.out.rfind('\t', run.out.size() - 2) + 1), to + "\n");
  EXPECT_EQ(run.err,
            "vantik2-cli: note: the chain is shortest among those that leave alone the 35 columns FROM and TO share "
            "at their ends; a shorter one may change them\n");
}
