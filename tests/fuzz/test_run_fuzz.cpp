/*
 * Runs the run-fuzz script on a temporary build folder and judges it by its exit status, its
 * output and the files it leaves. Each test plants targets with AddTarget, calls Run, and then
 * reads the out and err files that Run redirected the script's streams to. SetUp makes the folders
 * they share, so a test starts with no targets at all.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// A build folder whose fuzz targets are scripts that behave as libFuzzer
// does: a crashing one writes its input to the artifact prefix ("./" when
// none is given) and exits non-zero.
class RunFuzzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart; the removal clears what an
    // earlier process with the same id may have left.
    root_ = fs::temp_directory_path() / ("vantik-run-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "build" / "fuzz");
    fs::create_directories(root_ / "checkout");
  }
  void TearDown() override { fs::remove_all(root_); }

  void AddTarget(const std::string& name, bool crashes) {
    const fs::path path = root_ / "build" / "fuzz" / name;
    std::ofstream script(path);
    script << "#!/bin/sh\n"
              "prefix=./\n"
              "for arg; do case \"$arg\" in -artifact_prefix=*) prefix=\"${arg#-artifact_prefix=}\";; esac; done\n";
    if (crashes)
      script << "echo '==1==ERROR: AddressSanitizer: heap-buffer-overflow'\n"
                "echo boom > \"${prefix}crash-0123\"\nexit 77\n";
    else
      script << "echo 'Done 100 runs in 1 second(s)'\n";
    // Closed before anything runs it: the text must be on disk, and Linux refuses to execute a
    // file that is still open for writing.
    script.close();
    fs::permissions(path, fs::perms::owner_all);
  }

  // Runs the script from the checkout, as make fuzz does.
  int Run() {
    // Starting in the checkout matters: a target given no artifact prefix would drop its crash
    // file there, where the tests look for it.
    const std::string command = "cd '" + (root_ / "checkout").string() + "' && " VANTIK_SCRIPTS "/run-fuzz '" +
                                (root_ / "build").string() + "' 1 >'" + (root_ / "out").string() + "' 2>'" +
                                (root_ / "err").string() + "'";
    const int status = std::system(command.c_str());
    // A shell ended by a signal has no exit status, so it counts as -1, a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const char* name) const {
    std::ifstream in(root_ / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path root_;
};

TEST_F(RunFuzzTest, ACrashingTargetFailsTheRunAndIsNamed) {
  AddTarget("fuzz_alpha", false);
  AddTarget("fuzz_beta", true);
  AddTarget("fuzz_gamma", false);
  EXPECT_NE(Run(), 0);
  const std::string err = Read("err");
  EXPECT_NE(err.find("fuzz_beta"), std::string::npos) << err;
  EXPECT_EQ(err.find("fuzz_alpha"), std::string::npos) << err;
  // The targets after the crash still ran.
  EXPECT_NE(Read("out").find("== fuzz_gamma"), std::string::npos) << Read("out");
}

TEST_F(RunFuzzTest, CrashInputsGoToTheBuildFolderNotTheCheckout) {
  AddTarget("fuzz_beta", true);
  Run();
  EXPECT_TRUE(fs::exists(root_ / "build" / "crashes" / "fuzz_beta" / "crash-0123"));
  EXPECT_TRUE(fs::is_empty(root_ / "checkout"));
}

TEST_F(RunFuzzTest, TargetsThatAllPassPassTheRun) {
  AddTarget("fuzz_alpha", false);
  AddTarget("fuzz_gamma", false);
  EXPECT_EQ(Run(), 0) << Read("err");
}

// The fuzz folder exists but is empty, and having nothing to run must not look like success.
TEST_F(RunFuzzTest, ABuildWithoutTargetsFailsTheRun) { EXPECT_NE(Run(), 0); }

}  // namespace
