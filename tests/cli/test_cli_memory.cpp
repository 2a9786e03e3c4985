// A command that runs out of memory fails with one line on standard error
// and a non-zero exit, and leaves no output behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The command line with 48 MB for its data, far less than the input below
// needs. A sanitized program reserves more address space than any ulimit
// allows, so there its allocator refuses each block past that size.
// `sanitizerOptions` are added for the sanitized program only.
std::string ShortOfMemory(const std::string& cli, const std::string& sanitizerOptions) {
#if defined(VANTIK_THROWING_NEW)
  return "LD_PRELOAD=" + ShellQuote(VANTIK_THROWING_NEW) +
         " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:allocator_may_return_null=1:"
         "max_allocation_size_mb=48" + sanitizerOptions + "\" " +
         cli;
#else
  (void)sanitizerOptions;
  return "ulimit -d 49152; exec " + cli;
#endif
}

CliRun RunCliShortOfMemory(const std::vector<std::string>& args, const std::string& sanitizerOptions = "") {
  std::string cli = VANTIK_CLI;
  for (const std::string& a : args) cli += " " + ShellQuote(a);
  return RunCommand("bash -c " + ShellQuote(ShortOfMemory(cli, sanitizerOptions)));
}

// The lines of standard error that are the program's own, not the
// sanitizer's.
std::string OwnLines(const std::string& err) {
  std::istringstream lines(err);
  std::string own;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("==", 0) != 0) own += line + "\n";
  return own;
}

class CliMemory : public ::testing::Test, protected TTempFolder {
 protected:
  CliMemory() : TTempFolder("vantik-cli-memory") {}
};

}  // namespace

TEST_F(CliMemory, RunningOutOfMemoryIsAFailureWithAReason) {
  // One column of 16 million wires: 64 MB of cells, in a 16 MB file.
  const std::string wires = Write("wires.eq", "1\r\n0,(0,1),-1,0,0\r\n\r\n" + std::string(16'000'000, '-') + "\r\n");
  const std::vector<std::vector<std::string>> calls = {
      {"check", wires},
      {"render", wires, "--step", "0", "-o", Path("out.png")},
      {"render", wires, "--step", "0", "--style", "paper", "-o", Path("out.svg")},
      {"print", wires, "-o", Path("out.pdf")},
      {"axioms", wires, "-o", Path("out.rtf")},
  };
  for (const auto& call : calls) {
    const CliRun run = RunCliShortOfMemory(call);
    EXPECT_EQ(run.code, 2) << call[0] << ": " << run.err;
    EXPECT_EQ(OwnLines(run.err), "vantik2-cli: " + call[0] + " ran out of memory\n") << run.err;
    EXPECT_EQ(run.out, "") << call[0];
    for (const auto& entry : fs::directory_iterator(Folder()))
      EXPECT_EQ(entry.path(), wires) << call[0] << " left a file";
  }
  // With memory enough, the same file is read.
  const CliRun whole = RunCli({"check", wires});
  EXPECT_EQ(whole.code, 0) << whole.err;
}

TEST_F(CliMemory, AnSvgTooBigForMemoryIsAFailureNotAnAbort) {
  // 4,000 boxes: a 16 KB term whose SVG text outgrows 48 MB. The SVG
  // engine is left unfinished on purpose, so its few objects are not
  // counted as leaks.
  std::string boxes = "[f]";
  for (int i = 1; i < 4000; ++i) boxes += ".[f]";
  const CliRun run = RunCliShortOfMemory({"render", "--term", boxes, "-o", Path("boxes.svg")}, ":detect_leaks=0");
  EXPECT_EQ(run.code, 2) << run.err;
  EXPECT_NE(OwnLines(run.err).find("vantik2-cli: render ran out of memory\n"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(Path("boxes.svg")));
}
