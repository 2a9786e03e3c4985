#include "files/file_replace.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/extended_attributes.h"
#include "files/save_temporaries.h"
#include "files/write_target.h"

namespace {

// Ok() looks only at the reason, so the strerror text is what marks the result as failed.
TWriteResult Failure(int error) { return {error, std::strerror(error)}; }
TWriteResult Failure(int error, std::string reason) { return {error, std::move(reason)}; }

// pwrite may take fewer bytes than asked: if 4 of 10 are written, the next turn writes 6 at offset
// + 4. The explicit offset makes the file position irrelevant, which WriteInPlace needs after
// ReadAll has moved it to the end.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      // A write of zero bytes sets no errno, and callers report errno.
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Appends from the current file position, so callers pass a freshly opened descriptor.
bool ReadAll(int fd, std::string& bytes) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

// AT_EACCESS tests the effective user, as opening the file would; the default is the real one.
bool MayWrite(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

// A temporary for an existing target stays private until it takes on the
// target's mode; one for a new file is asked for the mode any program asks
// for, so that the umask or the folder's default ACL decide.
int MakeTemporaryFor(const TWriteTarget& target, std::string& temporary) {
  return MakeSaveTemporary(target.folder, target.name, target.exists ? 0600 : 0666, temporary);
}

void Discard(int fd, const std::string& temporary) {
  ::close(fd);
  ::unlink(temporary.c_str());
}

// The target resolved and checked: a regular file the user may write, or
// a file still to be made.
TWriteResult Prepare(const std::string& path, TWriteTarget& target) {
  if (path.empty()) return Failure(ENOENT);
  if (const int error = ResolveWriteTarget(path, target)) return Failure(error);
  if (target.name.empty() || target.name == "." || target.name == "..") return Failure(EISDIR);
  // A file still to be made has no type or permission to test.
  if (!target.exists) return {};
  if (S_ISDIR(target.info.st_mode)) return Failure(EISDIR);
  if (!S_ISREG(target.info.st_mode)) return Failure(EINVAL, "not a regular file");
  if (!MayWrite(target.path)) return Failure(errno);
  return {};
}

void SyncFolder(const std::string& folder) {
  // A failure here leaves a complete file; only the rename may not last.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// Whether a file of this size stays within the process's file size limit.
bool FitsTheSizeLimit(std::size_t size) {
  rlimit limit{};
  return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || size <= limit.rlim_cur;
}

bool WriteWhole(int fd, std::string_view bytes) {
  return WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// Overwrites the file itself; on failure the old bytes are put back, which
// fit where they were.
TWriteResult WriteInPlace(const TWriteTarget& target, std::string_view bytes) {
  const int fd = ::open(target.path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return Failure(errno);
  struct stat info {};
  std::string old;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !ReadAll(fd, old)) {
    const int error = S_ISREG(info.st_mode) ? errno : EINVAL;
    ::close(fd);
    return Failure(error);
  }
  // Past the size limit a write stops at the limit, the old bytes' as
  // well as the new: so the file is not touched at all.
  if (!FitsTheSizeLimit(std::max(old.size(), bytes.size()))) {
    ::close(fd);
    return Failure(EFBIG);
  }
  if (!WriteWhole(fd, bytes)) {
    const int error = errno;
    const bool restored = WriteWhole(fd, old);
    ::close(fd);
    if (!restored) return Failure(error, std::string(std::strerror(error)) + "; the old contents could not be put back");
    return Failure(error);
  }
  if (::close(fd) != 0) return Failure(errno);
  return {};
}

TWriteResult InPlaceAndTidy(const TWriteTarget& target, std::string_view bytes) {
  TWriteResult result = WriteInPlace(target, bytes);
  if (result.Ok()) RemoveLeftTemporaries(target.folder, target.name);
  return result;
}

// A rename keeps the old file's owner and group only where the new file can
// be given them, and keeps its other names only when it has none.
bool RenameKeepsTheFile(int fd, const TWriteTarget& target) {
  if (!target.exists) return true;
  if (target.info.st_nlink > 1) return false;
  // This is the test and the act in one: on success the temporary already has the target's owner
  // and group.
  return ::fchown(fd, target.info.st_uid, target.info.st_gid) == 0;
}

// The finished temporary takes on the target's mode, then its extended
// attributes: the ACL comes last, since a chmod rewrites an ACL's mask. A
// new file keeps the mode it was made with. False where some attribute
// cannot be given.
bool TakeOnTheTarget(int fd, const TWriteTarget& target) {
  if (!target.exists) return true;
  return ::fchmod(fd, target.info.st_mode & 07777) == 0 && CopyExtendedAttributes(target.path, fd);
}

// Flushes the finished temporary and renames it over the target. The
// temporary is gone afterwards either way.
TWriteResult PutInPlace(int fd, const std::string& temporary, const TWriteTarget& target, TFlush flush) {
  bool ok = flush == TFlush::kNone || ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), target.path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return Failure(error);
  }
  if (flush == TFlush::kToDisk) SyncFolder(target.folder);
  RemoveLeftTemporaries(target.folder, target.name);
  return {};
}

// The finished temporary, which RenameKeepsTheFile allowed, replaces the
// target where it can carry all the target's attributes; otherwise the
// target itself is overwritten.
TWriteResult RenameOrWriteInPlace(int fd, const std::string& temporary, const TWriteTarget& target,
                                  std::string_view bytes) {
  if (!TakeOnTheTarget(fd, target)) {
    Discard(fd, temporary);
    return InPlaceAndTidy(target, bytes);
  }
  return PutInPlace(fd, temporary, target, TFlush::kToDisk);
}

// The output gathered whole, for a write in place.
class TGatheringSink final : public TByteSink {
 public:
  bool Write(std::string_view bytes) override {
    bytes_.append(bytes);
    return true;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The output written to the temporary in pieces of a buffer's size.
class TFileSink final : public TByteSink {
 public:
  explicit TFileSink(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }
  bool Write(std::string_view bytes) override {
    if (error_ != 0) return false;
    if (buffer_.size() + bytes.size() > kBufferSize && !Flush()) return false;
    if (bytes.size() >= kBufferSize) return WriteOut(bytes);
    buffer_.append(bytes);
    return true;
  }
  bool Flush() {
    if (error_ != 0) return false;
    const bool written = WriteOut(buffer_);
    buffer_.clear();
    return written;
  }
  int Error() const { return error_; }

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  bool WriteOut(std::string_view bytes) {
    if (!WriteAllAt(fd_, bytes, offset_)) {
      error_ = errno;
      return false;
    }
    offset_ += static_cast<off_t>(bytes.size());
    return true;
  }

  int fd_;
  off_t offset_ = 0;
  int error_ = 0;
  std::string buffer_;
};

TWriteResult GatherAndWriteInPlace(const TWriteTarget& target, const std::function<bool(TByteSink&)>& make,
                                   const std::string& cannotMake) {
  TGatheringSink gathered;
  if (!make(gathered)) return Failure(EIO, cannotMake);
  return InPlaceAndTidy(target, gathered.Bytes());
}

}  // namespace

TWriteResult ReplaceFile(const std::string& path, std::string_view bytes) {
  return ReplaceFileStreamed(path, [bytes](TByteSink& sink) { return sink.Write(bytes); });
}

TWriteResult ReplaceFileStreamed(const std::string& path, const std::function<bool(TByteSink& sink)>& make,
                                 const std::string& cannotMake) {
  TWriteTarget target;
  if (TWriteResult checked = Prepare(path, target); !checked.Ok()) return checked;
  std::string temporary;
  const int fd = MakeTemporaryFor(target, temporary);
  if (fd < 0) {
    const int error = errno;
    return target.exists ? GatherAndWriteInPlace(target, make, cannotMake) : Failure(error);
  }
  if (!RenameKeepsTheFile(fd, target)) {
    Discard(fd, temporary);
    return GatherAndWriteInPlace(target, make, cannotMake);
  }
  TFileSink sink(fd);
  const bool made = make(sink);
  if (!made || !sink.Flush()) {
    const int error = sink.Error();
    Discard(fd, temporary);
    return error != 0 ? Failure(error) : Failure(EIO, cannotMake);
  }
  if (!TakeOnTheTarget(fd, target)) {
    // The finished bytes, read back, go into the target itself.
    std::string bytes;
    const bool read = ::lseek(fd, 0, SEEK_SET) == 0 && ReadAll(fd, bytes);
    const int error = errno;
    Discard(fd, temporary);
    return read ? InPlaceAndTidy(target, bytes) : Failure(error);
  }
  return PutInPlace(fd, temporary, target, TFlush::kToDisk);
}

TWriteResult ReplaceFileItself(const std::string& path, std::string_view bytes, TFlush flush) {
  if (path.empty()) return Failure(ENOENT);
  const TWriteTarget target = TargetItself(path);
  std::string temporary;
  const int fd = MakeTemporaryFor(target, temporary);
  if (fd < 0) return Failure(errno);
  if (!WriteAllAt(fd, bytes, 0) || (target.exists && ::fchmod(fd, target.info.st_mode & 07777) != 0)) {
    const int error = errno;
    Discard(fd, temporary);
    return Failure(error);
  }
  return PutInPlace(fd, temporary, target, flush);
}

bool IsReadOnlyFile(const std::string& path) {
  struct stat info {};
  // A missing file fails stat and so does not count as read-only.
  return ::stat(path.c_str(), &info) == 0 && !MayWrite(path);
}

TStagedFile::TStagedFile(const std::string& path) {
  TWriteTarget target;
  staging_ = Prepare(path, target);
  if (!staging_.Ok()) return;
  target_ = target.path;
  const int fd = MakeTemporaryFor(target, temporary_);
  if (fd < 0) {
    staging_ = Failure(errno);
    temporary_.clear();
    return;
  }
  ::close(fd);
}

TStagedFile::~TStagedFile() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

TWriteResult TStagedFile::Commit(const std::function<bool(std::string_view bytes)>& complete) {
  if (!staging_.Ok()) return staging_;
  const std::string temporary = std::move(temporary_);
  temporary_.clear();
  const int fd = ::open(temporary.c_str(), O_RDWR | O_CLOEXEC);
  std::string bytes;
  if (fd < 0 || !ReadAll(fd, bytes)) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return Failure(error);
  }
  if (bytes.empty() || (complete && !complete(bytes))) {
    Discard(fd, temporary);
    return Failure(EIO, "the output was not written completely");
  }
  // The target may have changed while the library wrote.
  TWriteTarget target;
  if (TWriteResult checked = Prepare(target_, target); !checked.Ok()) {
    Discard(fd, temporary);
    return checked;
  }
  if (!RenameKeepsTheFile(fd, target)) {
    Discard(fd, temporary);
    return InPlaceAndTidy(target, bytes);
  }
  return RenameOrWriteInPlace(fd, temporary, target, bytes);
}
