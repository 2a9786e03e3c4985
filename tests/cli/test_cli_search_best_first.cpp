// search --best-first: nearest terms first, and the chain to the nearest
// term when it stops short.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/cli/cli_run.h"
#include "tests/temp_folder.h"

namespace {
const char* const kFrom = "-.:10f::00cde:'d'";
const char* const kTo = "!-._!2--.__2>2.__2<2._)20--._-:10f::00cde:'d'.)";
}  // namespace

TEST(CliSearchBestFirst, FindsAChainThatChecks) {
  TTempFolder folder("vantik-search");
  const std::string out = folder.Path("found.eq");
  // The known chain has two steps; up to four are allowed, as going to the nearest terms first
  // need not find the shortest chain.
  const CliRun run = RunCli({"search", kFrom, kTo, "--best-first", "--max-steps", "4", "-o", out});
  ASSERT_EQ(run.code, 0) << run.err;
  // The output ends in a newline, so the search for the last tab starts before it; what follows
  // the tab is the last term with its newline.
  EXPECT_EQ(run.out.substr(run.out.rfind('\t', run.out.size() - 2) + 1), std::string(kTo) + "\n");
  const CliRun check = RunCli({"check", out});
  EXPECT_EQ(check.code, 0) << check.out << check.err;
}

TEST(CliSearchBestFirst, StoppedShortItPrintsAndWritesThePartialChain) {
  TTempFolder folder("vantik-search");
  const std::string out = folder.Path("partial.eq");
  // Two steps are too few to reach this goal, so the search has to stop short.
  const CliRun run = RunCli({"search", "-.-", "-.-.-.-.-.-", "--best-first", "--max-steps", "2", "-o", out});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err.rfind("vantik2-cli: no derivation within 2 steps\n", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("chain printed reaches the term met nearest the goal"), std::string::npos) << run.err;
  ASSERT_FALSE(run.out.empty());
  const std::string lastTerm = run.out.substr(run.out.rfind('\t', run.out.size() - 2) + 1);
  std::ifstream file(out);
  const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(written.find("(partial: the goal was not reached; this is the term met nearest it)"), std::string::npos)
      << written;
  // Drops the newline, so the match does not depend on how the file ends its lines.
  EXPECT_NE(written.find(lastTerm.substr(0, lastTerm.size() - 1)), std::string::npos);
  // The chain stops short but its steps hold, so the file passes check though the search exited 1.
  const CliRun check = RunCli({"check", out});
  EXPECT_EQ(check.code, 0) << check.out << check.err;
}

// The default search says only why, as it always has.
TEST(CliSearchBestFirst, BreadthFirstStillPrintsNothingWhenStoppedShort) {
  // The same terms and step limit as in the test above, without --best-first: no chain is printed
  // and the message ends after its first line.
  const CliRun run = RunCli({"search", "-.-", "-.-.-.-.-.-", "--max-steps", "2"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "vantik2-cli: no derivation within 2 steps\n");
}
