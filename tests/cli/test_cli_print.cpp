#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli_run.h"

namespace fs = std::filesystem;

namespace {

class CliFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vantik-cli-print-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path folder_;
};

// Step lines: key, (first cell, end cell), anchor edge, far edge, rule.
const char kManualProof[] =
    "4\n1,(0,1),0,1,0\n\n-\n1,(0,1),0,1,1\nb\n-\n0,(0,1),0,1,28\nT7.  <-.-> = ><\n-\n1,(0,1),-1,0,1\na\n-\n";
const char kRuleProof[] = "3\n1,(0,1),0,1,0\n\n-\n1,(0,1),0,1,3\nA1.  col = id.col\n--\n1,(0,1),-1,0,1\nb\n-\n";

using CliAxioms = CliFiles;

TEST_F(CliAxioms, ListsWhatTheProofsRestOnAndWritesTheSameAsRtf) {
  const std::string first = Write("one.eq", kManualProof), second = Write("two.eq", kRuleProof);
  const CliRun run = RunCli({"axioms", first, "-", second, Path("missing.eq"), "-o", Path("out.rtf")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "(Manual steps)\na\nb\n\nA1.  col = id.col\nT7.  <-.-> = ><\n");
  const std::string rtf = Read(Path("out.rtf"));
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  const std::size_t a = rtf.find("\na\\par"), b = rtf.find("b\\par"), t7 = rtf.find("T7.  <-.-> = ><\\par");
  EXPECT_NE(a, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, t7);
  EXPECT_NE(t7, std::string::npos);
}

TEST_F(CliAxioms, RefusesWithoutFilesOrWithAnUnwritableOutput) {
  EXPECT_EQ(RunCli({"axioms"}).code, 2);
  EXPECT_EQ(RunCli({"axioms", Write("one.eq", kManualProof), "-o"}).code, 2);
  const CliRun run = RunCli({"axioms", Write("two.eq", kRuleProof), "-o", Path("no/such/folder/out.rtf")});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("cannot write"), std::string::npos);
}

}  // namespace
