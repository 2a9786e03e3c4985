/*
 * Finds the path, folder and name for a write, either through symlinks or at the path as given.
 * ResolveWriteTarget follows one link per round until it meets a non-link or a missing file, while
 * TargetItself looks once. Both end in Place, which derives all three strings from one path.
 */
#include "files/write_target.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

constexpr int kMaxLinks = 40;  // as many as the system follows

std::string LinkText(const std::string& path) {
  std::string text(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
    if (n < 0) return {};
    // readlink cuts long text without an error, so a full buffer may hold only part of it and is
    // doubled.
    if (static_cast<std::size_t>(n) < text.size()) {
      text.resize(static_cast<std::size_t>(n));
      return text;
    }
    text.resize(text.size() * 2);
  }
}

void Place(const std::filesystem::path& file, TWriteTarget& target) {
  target.path = file.string();
  target.folder = file.has_parent_path() ? file.parent_path().string() : std::string(".");
  target.name = file.filename().string();
}

}  // namespace

int ResolveWriteTarget(const std::string& path, TWriteTarget& target) {
  namespace fs = std::filesystem;
  fs::path current = path;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno != ENOENT) return errno;
      target.exists = false;
      break;
    }
    if (!S_ISLNK(info.st_mode)) {
      target.exists = true;
      target.info = info;
      break;
    }
    // 40 links are followed; a 41st gives ELOOP.
    if (links == kMaxLinks) return ELOOP;
    const fs::path named = LinkText(current.string());
    if (named.empty()) return errno ? errno : EINVAL;
    // A relative link counts from its own folder: /a/b naming c leads to /a/c.
    current = named.is_absolute() ? named : current.parent_path() / named;
  }
  Place(current, target);
  return 0;
}

TWriteTarget TargetItself(const std::string& path) {
  TWriteTarget target;
  struct stat info {};
  target.exists = ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  if (target.exists) target.info = info;
  Place(path, target);
  return target;
}
