#pragma once

// One temporary file for a whole fuzz run, rewritten with each input, in
// $TMPDIR (or /tmp) and removed when the run ends.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

class TScratchFile {
 public:
  TScratchFile() {
    const char* folder = std::getenv("TMPDIR");
    path_ = std::string(folder && *folder ? folder : "/tmp") + "/vantik-fuzz-XXXXXX";
    fd_ = ::mkstemp(path_.data());
    if (fd_ < 0) std::abort();
  }
  ~TScratchFile() {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  TScratchFile(const TScratchFile&) = delete;
  TScratchFile& operator=(const TScratchFile&) = delete;

  // The file holds exactly these bytes afterwards.
  void Hold(const std::string& bytes) {
    if (::ftruncate(fd_, 0) != 0) std::abort();
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
      if (n <= 0) std::abort();
      done += static_cast<std::size_t>(n);
    }
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};
