#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

CliRun Cli(const std::vector<std::string>& args) {
  const std::string errFile = std::filesystem::temp_directory_path() / ("vantik-cli-err-" + std::to_string(::getpid()));
  std::string command = VANTIK_CLI;
  for (const std::string& a : args) command += " " + Quote(a);
  command += " 2>" + errFile;
  CliRun run{};
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  std::filesystem::remove(errFile);
  return run;
}

}  // namespace

TEST(Cli, NormalizeWritesTheTermBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"<-.-[t].>-", "<-.-[t].>-\n"}, {"-23", "-2\n"}, {")2", ")20\n"}, {"[]", "[_]\n"},
      {"z", ":?:\n"},                 {"x03", "-3\n"}, {"-..", "-.\n"}, {"", "\n"},
  };
  for (const auto& [term, written] : cases) {
    const CliRun run = Cli({"normalize", term});
    EXPECT_EQ(run.code, 0) << term;
    EXPECT_EQ(run.out, written) << term;
  }
}

TEST(Cli, SelectPrintsTheTracedSpans) {
  struct Case {
    const char* term;
    const char* region;
    const char* out;
  };
  const Case cases[] = {
      {"-<.-x", "0,2,1,2", "0: 1..2 1..2\n"},
      {"-<.-x", "2,0,1,2", "0: 1..2 1..2\n"},
      {"-<.-x", "0,2,0,1", "0: 0..1 0..1\n"},
      {"<.--", "2,0,0,1", "none\n"},
      {"-.-", "0,9,0,1", "none\n"},
      {"-.-", "-1,0,0,0", "none\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli({"select", c.term, c.region});
    EXPECT_EQ(run.code, 0) << c.region;
    EXPECT_EQ(run.out, c.out) << c.term << " " << c.region;
  }
}

TEST(Cli, BadArgumentsFailWithAReason) {
  const std::vector<std::vector<std::string>> calls = {
      {"select", "-", "0,1,0"},       {"select", "-", "0,1,0,1,5"}, {"select", "-", "a,b,c,d"},
      {"select", "-", "0,1,0,99999999999"}, {"select", "-"}, {"normalize"}, {"frobnicate"}, {},
  };
  for (const auto& call : calls) {
    const CliRun run = Cli(call);
    EXPECT_NE(run.code, 0) << (call.empty() ? "" : call[0]);
    EXPECT_FALSE(run.err.empty());
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(Cli, CheckReadsTheExamples) {
  std::vector<std::string> args = {"check"};
  for (const auto& entry : std::filesystem::directory_iterator(VANTIK_EXAMPLES))
    if (entry.path().extension() == ".eq") args.push_back(entry.path().string());
  ASSERT_GT(args.size(), 1u);
  const CliRun run = Cli(args);
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  for (std::size_t i = 1; i < args.size(); ++i) EXPECT_NE(run.out.find(args[i] + ": "), std::string::npos);
}

TEST(Cli, CheckReportsFilesThatCannotBeRead) {
  const std::string folder = std::filesystem::temp_directory_path() / ("vantik-cli-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string bad = folder + "/bad.eq";
  std::ofstream(bad) << "3\n1,(0,1),0,1,0\n\n-\n";
  const CliRun run = Cli({"check", bad, folder + "/missing.eq"});
  std::filesystem::remove_all(folder);
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.out.find(bad + ":1: cannot be read"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("missing.eq: cannot be read: No such file or directory"), std::string::npos) << run.out;
}
