/*
 * Saves bytes by filling a temporary file, syncing it and renaming it over the target, then
 * syncing the folder so that the new name reaches the disk as well.
 */
#include "replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {

bool WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    // A signal may interrupt the write before any byte went out; it is tried again from the same
    // offset.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// The mode a new file gets from the user's umask.
mode_t DefaultFileMode() {
  // The umask can only be read by setting it, so it is put back at once. A umask of 022 gives
  // 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool ReplaceFile(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  // The same folder means the same file system, which rename() needs. mkstemp() writes the chosen
  // name into this buffer.
  QByteArray temp = folder + "/." + QFile::encodeName(QFileInfo(path).fileName()) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  // mkstemp() creates the file readable by its owner only.
  ok = ok && ::fchmod(fd, DefaultFileMode()) == 0;
  ok = ok && ::fsync(fd) == 0;
  // Closed even after a failure, so that the descriptor never leaks.
  ok = (::close(fd) == 0) && ok;
  // rename() replaces a link at the target itself and never follows it.
  ok = ok && ::rename(temp.constData(), target.constData()) == 0;
  if (!ok) {
    ::unlink(temp.constData());
    return false;
  }
  if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
