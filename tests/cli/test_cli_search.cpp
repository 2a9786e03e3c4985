/*
 * Drives the search command with pairs of terms and reads what it prints: on success a line for
 * each step, holding rule, region and term between tabs, the last term being the goal. The exit
 * code tells the outcomes apart: 0 for a chain, 1 when a limit ended the search, 2 for refused
 * input, 3 for a chain that could not be written. A proof written with -o is handed back to check,
 * so it is judged by the program's own checker and not by its text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/temp_folder.h"
#include "tests/wide_terms.h"

namespace {

// Known two-step chain: a bang box put round the wire, then a join and a
// fork brought into it.
const char* const kFrom = "-.:10f::00cde:'d'";
const char* const kTo = "!-._!2--.__2>2.__2<2._)20--._-:10f::00cde:'d'.)";

// A final newline adds no empty line, so the size is the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Two wires and a cross: no chain of sound steps joins them.
const char* const kNoChainFrom = "--";
// Both terms have two wires on each side; otherwise the search would be refused for differing
// arities before any limit was reached.
const char* const kNoChainTo = "x";

}  // namespace

TEST(CliSearch, PrintsOneLinePerStepEndingOnTheGoal) {
  const CliRun run = RunCli({"search", kFrom, kTo, "--max-steps", "3", "--threads", "2"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  for (const std::string& line : lines) {
    // With no tab at all, tab + 1 wraps to 0 and the second search fails too, so the one assertion
    // covers a line short of either tab.
    const auto tab = line.find('\t'), tab2 = line.find('\t', tab + 1);
    ASSERT_NE(tab2, std::string::npos) << line;
    const std::string rule = line.substr(0, tab), region = line.substr(tab + 1, tab2 - tab - 1);
    const std::string term = line.substr(tab2 + 1);
    EXPECT_GE(std::stoi(rule), 3);
    EXPECT_LE(std::stoi(rule), 63);
    EXPECT_EQ(std::count(region.begin(), region.end(), ','), 3) << region;
    // normalize has to give the term back unchanged, so printed terms are already in normal form.
    EXPECT_EQ(RunCli({"normalize", term}).out, term + "\n");
  }
  EXPECT_EQ(lines.back().substr(lines.back().rfind('\t') + 1), kTo);
}

TEST(CliSearch, TheProofItWritesChecks) {
  TTempFolder folder("vantik-search");
  const std::string out = folder.Path("found.eq");
  const CliRun run = RunCli({"search", kFrom, kTo, "--max-steps", "3", "-o", out});
  ASSERT_EQ(run.code, 0) << run.err;
  const CliRun check = RunCli({"check", out});
  EXPECT_EQ(check.code, 0) << check.out << check.err;
  EXPECT_NE(check.out.find("0 failing"), std::string::npos) << check.out;
  // Lists the whole folder, so anything beside the proof fails the comparison.
  std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder.Path("")), {});
  EXPECT_EQ(files, std::vector<std::filesystem::path>{out}) << "no temporary left beside it";
}

TEST(CliSearch, NotFoundSaysWhichLimitStoppedIt) {
  const CliRun steps = RunCli({"search", kNoChainFrom, kNoChainTo, "--max-steps", "1"});
  EXPECT_EQ(steps.code, 1);
  EXPECT_EQ(steps.err, "vantik2-cli: no derivation within 1 steps\n");
  EXPECT_EQ(steps.out, "");
  // Forty steps are more than 0.2 seconds or, below, 1 MB allow, so each of these limits is met
  // before the step limit.
  const CliRun time = RunCli({"search", kNoChainFrom, kNoChainTo, "--max-steps", "40", "--seconds", "0.2", "--threads", "2"});
  EXPECT_EQ(time.code, 1);
  EXPECT_EQ(time.err, "vantik2-cli: no derivation within 0.2 seconds\n");
  const CliRun memory = RunCli({"search", kNoChainFrom, kNoChainTo, "--max-steps", "40", "--memory", "1"});
  EXPECT_EQ(memory.code, 1);
  EXPECT_NE(memory.err.find("memory bound of 1 MB"), std::string::npos) << memory.err;
}

// The reproduction that ran for many seconds and most of a gigabyte: the
// limits hold on terms a thousand columns wide.
TEST(CliSearch, AWideSearchEndsWithinItsLimits) {
  const auto started = std::chrono::steady_clock::now();
  const CliRun run = RunCli({"search", CrossesInARow(1000), CrossesInARow(1000, kUnmadeAtom), "--threads", "2",
                             "--seconds", "3", "--memory", "200"});
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err == "vantik2-cli: no derivation within 3 seconds\n" ||
              run.err == "vantik2-cli: no derivation found before the terms seen filled the memory bound of 200 MB\n")
      << run.err;
  // Three times the limit given, which leaves room for starting, stopping and a slow machine.
  EXPECT_LT(took.count(), 9.0);
}

TEST(CliSearch, BadInputIsRefusedWithExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"search", "-", "x"},              // one wire and two: no rule changes the arities
      {"search", "x03", "-3"},           // does not read back as itself
      {"search", "-", "-", "--max-steps", "0"},
      {"search", "-", "-", "--seconds", "soon"},
      {"search", "-"},
      {"search", "-", "-", "-o"},
  };
  for (const auto& args : cases) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 2) << args[1] << " " << args.back();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  }
  EXPECT_NE(RunCli({"search", "-", "x"}).err.find("outer arities differ"), std::string::npos);
}

TEST(CliSearch, AFailedWriteLeavesNoFile) {
  TTempFolder folder("vantik-search");
  // The folder named missing is not made, so the chain is found but its file cannot be created.
  const std::string out = folder.Path("missing/found.eq");
  const CliRun run = RunCli({"search", kFrom, kTo, "--max-steps", "3", "-o", out});
  EXPECT_EQ(run.code, 3);
  EXPECT_FALSE(std::filesystem::exists(out));
}
