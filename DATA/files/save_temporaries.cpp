/*
 * Names temporaries so that a later save can tell whose they are, and creates or clears them. The
 * maker and the cleanup share no state but that name: both build its start with PrefixFor, and the
 * cleanup parses back the process id the maker wrote. A change to the name's layout must be made
 * in both.
 */
#include "files/save_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <random>
#include <string_view>

namespace {

constexpr std::string_view kPrefix = ".vantik2-";

// FNV-1a: the same name always gives the same hash.
std::string HashOf(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = kDigits[hash & 0xf];
  return text;
}

std::string PrefixFor(const std::string& targetName) { return std::string(kPrefix) + HashOf(targetName) + "-"; }

constexpr int kTries = 100;

std::string RandomTail() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device source;
  // The size counts the closing NUL, so the last index is two less: 63 bytes, indexes 0 to 61.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string tail(6, '0');
  for (char& c : tail) c = kLetters[pick(source)];
  return tail;
}

// Signal 0 only probes. A process of another user fails with EPERM, not ESRCH, and so counts as
// running.
bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

int MakeSaveTemporary(const std::string& folder, const std::string& targetName, mode_t mode, std::string& path) {
  const std::string start = folder + "/" + PrefixFor(targetName) + std::to_string(::getpid()) + "-";
  for (int tries = 0; tries < kTries; ++tries) {
    path = start + RandomTail();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // Only a name already taken is worth another try; after the last one errno is still EEXIST.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void RemoveLeftTemporaries(const std::string& folder, const std::string& targetName) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::string prefix = PrefixFor(targetName);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = name.substr(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    const std::string_view tail(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
    // The tail must be a dash and six characters, as in "123-abcDEF", or the file is left alone.
    if (error != std::errc() || pid <= 0 || tail.size() != 7 || tail[0] != '-') continue;
    // This process's own temporaries stay, since one may belong to a save still under way.
    if (pid == ::getpid() || !ProcessIsGone(pid)) continue;
    ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}
