// Past the file size limit a write fails and the program goes on, while
// the programs it starts keep the system's default.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include "files/file_replace.h"
#include "files/file_size_signal.h"
#include "tests/temp_folder.h"

namespace {

class FileSizeSignal : public ::testing::Test, protected TTempFolder {
 protected:
  FileSizeSignal() : TTempFolder("vantik-file-size-signal") {}
};

// Runs `child` in a child process with the signal at its default first;
// returns how the child ended.
template <typename Child>
int StatusOfChild(Child child) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    ::_exit(child());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

}  // namespace

TEST_F(FileSizeSignal, AWritePastTheLimitFailsInsteadOfEndingTheProgram) {
  const std::string old(3000, 'o');
  const std::string path = Write("f.eq", old);
  const int status = StatusOfChild([&] {
    const rlimit small{1024, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &small);
    IgnoreFileSizeSignal();
    return ReplaceFile(path, std::string(8000, 'n')).error == EFBIG ? 0 : 1;
  });
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with EFBIG";
  EXPECT_EQ(Read(path), old);
  for (const auto& entry : std::filesystem::directory_iterator(Folder()))
    EXPECT_EQ(entry.path(), path) << "left beside it";
}

TEST_F(FileSizeSignal, AProgramStartedAfterwardsIsEndedByTheSignal) {
  const int status = StatusOfChild([] {
    IgnoreFileSizeSignal();
    ::execl("/bin/sh", "sh", "-c", "kill -XFSZ $$; exit 3", static_cast<char*>(nullptr));
    return 4;
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
}
