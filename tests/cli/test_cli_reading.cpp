// Files the reading commands refuse: no file at all, damaged files and
// files whose labels do not fit. Each fails with a reason, exit 2 and no
// output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The temporary folder is a base class, so the tests call Write, Path, Read and Folder as their
// own. GoogleTest builds a new fixture for each test.
class CliReading : public ::testing::Test, protected TTempFolder {
 protected:
  CliReading() : TTempFolder("vantik-cli-reading") {}

  // Every reading command on one input, each asked for an output file.
  std::vector<std::vector<std::string>> ReadingCommands(const std::string& input) const {
    // Two of the calls also read good.eq, so a test has to write a sound one first; then the input
    // is the only thing left to refuse. The call to check has no -o.
    return {
        {"check", input},
        {"render", input, "--step", "0", "-o", Path("out.svg")},
        {"print", input, "-o", Path("out.pdf")},
        {"print", input, "-", Path("good.eq"), "-o", Path("out.pdf")},
        {"axioms", input, Path("good.eq"), "-o", Path("out.rtf")},
    };
  }
  // The names must be the ones ReadingCommands passes to -o. Nothing is removed between calls, so
  // a file left by one command is reported again for those after it.
  void ExpectNoOutput(const std::string& command) const {
    for (const char* name : {"out.svg", "out.pdf", "out.rtf"})
      EXPECT_FALSE(fs::exists(Path(name))) << command << " left " << name;
  }
};

// The count, then three lines a step: numbers, comment and term, here a single wire. The first
// step has an empty comment. The damage tests replace the count by way of substr(1), so it has to
// stay one character long.
const char kFiveSteps[] =
    "5\r\n1,(0,1),0,1,0\r\n\r\n-\r\n1,(0,1),0,1,1\r\none\r\n-\r\n1,(0,1),0,1,1\r\ntwo\r\n-\r\n"
    "1,(0,1),0,1,1\r\nthree\r\n-\r\n1,(0,1),0,1,1\r\nfour\r\n-\r\n";

}  // namespace

TEST_F(CliReading, OnlyRegularFilesAreRead) {
  Write("good.eq", kFiveSteps);
  const std::string fifo = Path("pipe.eq");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // /dev/zero would be read until memory runs out, the pipe would block.
  for (const std::string& input : {std::string("/dev/zero"), fifo, Folder().string()}) {
    for (const auto& call : ReadingCommands(input)) {
      // timeout ends a hung command after 20 seconds with exit code 124, so a reader that blocks
      // fails the test and does not stall it. The whole is one shell line, hence the quoting of
      // each argument.
      const CliRun run = RunCommand("timeout 20 " + std::string(VANTIK_CLI) + [&] {
        std::string args;
        for (const std::string& a : call) args += " " + ShellQuote(a);
        return args;
      }());
      EXPECT_EQ(run.code, 2) << call[0] << " " << input;
      // The streams are joined because check reports a bad file on standard output and the others
      // on standard error; only the wording matters here.
      const std::string said = run.out + run.err;
      EXPECT_NE(said.find(input), std::string::npos) << call[0] << " " << input << ": " << said;
      EXPECT_NE(said.find(": not a regular file\n"), std::string::npos)
          << call[0] << " " << input << ": " << run.out << run.err;
      ExpectNoOutput(call[0]);
    }
  }
}

// A sparse file claims 100 GB and holds none of it on disk; reading it
// would exhaust memory, so every reader refuses it by its size.
TEST_F(CliReading, FilesPastTheLargestProofAreRefusedBySize) {
  Write("good.eq", kFiveSteps);
  const std::string sparse = Path("sparse.eq");
  const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  // off_t makes the shift a wide one: 100 << 30 is 107,374,182,400, past what a 32-bit int holds,
  // and is the byte count the message has to give.
  ASSERT_EQ(::ftruncate(fd, off_t{100} << 30), 0);
  ::close(fd);
  for (const auto& call : ReadingCommands(sparse)) {
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.code, 2) << call[0] << ": " << run.err;
    const std::string said = run.out + run.err;
    EXPECT_NE(said.find(sparse), std::string::npos) << call[0] << ": " << said;
    EXPECT_NE(said.find(": too large: 107374182400 bytes, where a proof file may hold at most 256 MiB\n"),
              std::string::npos)
        << call[0] << ": " << said;
    ExpectNoOutput(call[0]);
  }
}

TEST_F(CliReading, CheckReportsWhereAFileIsDamaged) {
  const std::string five = kFiveSteps;
  const std::string body = five.substr(1);
  struct Case {
    const char* name;
    std::string bytes;
    const char* report;
  };
  // Steps count from 0. With a count of 2, steps 0 and 1 are read and the rest is left over, so
  // the damage is after step 1. The cut keeps "1,(" of the fifth step, so step 3 is the last whole
  // one. The NUL sits in the comment of step 2; its string needs the explicit length 3, or it
  // would end at the NUL.
  const Case cases[] = {
      {"count damaged to 2", "2" + body, ": damaged after step 1\n"},
      {"count damaged to 0", "0" + body, ": damaged before its first step\n"},
      {"count damaged to -5", "-5" + body, ": damaged before its first step\n"},
      {"cut in the last numbers line", five.substr(0, five.rfind("1,(0,1)") + 3), ": damaged after step 3\n"},
      {"NUL in a comment", five.substr(0, five.find("two")) + std::string("t\0o", 3) + five.substr(five.find("two") + 3),
       ": damaged after step 1\n"},
  };
  for (const Case& c : cases) {
    const std::string path = Write("damaged.eq", c.bytes);
    const CliRun run = RunCli({"check", path});
    EXPECT_EQ(run.code, 2) << c.name;
    EXPECT_EQ(run.out, path + c.report) << c.name;
    EXPECT_EQ(Read(path), c.bytes) << c.name << ": the input is untouched";
  }
  // The same bytes undamaged pass, so the refusals above come from the damage alone.
  const CliRun whole = RunCli({"check", Write("whole.eq", kFiveSteps)});
  EXPECT_EQ(whole.code, 0) << whole.out;
}

TEST_F(CliReading, DamagedFilesStopTheOtherReaders) {
  Write("good.eq", kFiveSteps);
  const std::string damaged = Write("damaged.eq", "2" + std::string(kFiveSteps).substr(1));
  for (const auto& call : ReadingCommands(damaged)) {
    if (call[0] == "check") continue;
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.code, 2) << call[0];
    EXPECT_NE(run.err.find(damaged + ": damaged after step 1"), std::string::npos) << call[0] << ": " << run.err;
    ExpectNoOutput(call[0]);
  }
}

// 70,000 labels do not fit the text table whether one term holds them all
// or each of 70 steps holds 1,000 of them: a proof is read whole by every
// reader, even where check looks at one step at a time.
TEST_F(CliReading, LabelsThatDoNotFitFailEveryReader) {
  Write("good.eq", kFiveSteps);
  // The range is half-open: atoms(0, 2) gives ":L0::L1:". Neighbouring ranges share no label, so
  // 70 steps of 1,000 add up to 70,000 different ones while no single step goes past 65,535.
  const auto atoms = [](int from, int to) {
    std::string term;
    for (int i = from; i < to; ++i) term += ":L" + std::to_string(i) + ":";
    return term;
  };
  std::string spread = "70\r\n0,(0,1),0,1,0\r\n\r\n" + atoms(0, 1000) + "\r\n";
  for (int step = 1; step < 70; ++step)
    spread += "0,(0,1),0,1,1\r\nManual\r\n" + atoms(1000 * step, 1000 * (step + 1)) + "\r\n";
  const std::string files[] = {Write("one-term.eq", "1\r\n0,(0,1),0,1,0\r\n\r\n" + atoms(0, 70000) + "\r\n"),
                               Write("spread.eq", spread)};
  for (const std::string& many : files) {
    for (const auto& call : ReadingCommands(many)) {
      const CliRun run = RunCli(call);
      EXPECT_EQ(run.code, 2) << call[0] << " " << many;
      EXPECT_NE(run.err.find(many + ": more different labels and annotations than the 65535 that fit"),
                std::string::npos)
          << call[0] << ": " << run.err;
      // Here check uses standard error too, so its standard output stays empty, unlike for damage.
      EXPECT_EQ(run.out, "") << call[0] << " " << many;
      ExpectNoOutput(call[0]);
    }
  }
}

TEST_F(CliReading, NamesThatAreNotUtf8AreRead) {
  // 0xE9 is an accented e in Latin-1, but before a dot it is not valid UTF-8.
  const std::string latin = Write("caf\xE9.eq", kFiveSteps);
  const std::vector<std::vector<std::string>> calls = {
      {"check", latin},
      {"render", latin, "--step", "0", "-o", Path("out.svg")},
      {"print", latin, "-o", Path("out.pdf")},
      {"axioms", latin},
  };
  for (const auto& call : calls) {
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.code, 0) << call[0] << ": " << run.err;
  }
}
