/*
 * Makes the attributes of an open file match those of a file named by path. Both name lists are
 * read first; then surplus names are removed from the target, and each wanted value is compared
 * and set only where it differs. The first call that fails ends the copy, and earlier changes
 * stay. All reads go through one helper that asks for the size and then fetches the bytes.
 */
#include "files/extended_attributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Reads a list or a value whose size can change between asking for it and
// reading it: `read(buffer, size)` returns the length, or -1 with errno.
template <typename Read>
std::optional<std::string> ReadSized(Read read) {
  for (;;) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t n = read(bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.resize(static_cast<std::size_t>(n));
      return bytes;
    }
    // ERANGE means the data outgrew the buffer since its size was asked, so the loop asks again;
    // other errors end it.
    if (errno != ERANGE) return std::nullopt;
  }
}

std::vector<std::string> SplitNames(const std::string& list) {
  std::vector<std::string> names;
  for (std::size_t start = 0; start < list.size();) {
    // Each name ends in a NUL: "user.a\0user.b\0" gives ends 6 and 13, and start 14 stops the
    // loop. A last name without a NUL runs to the list's end.
    const std::size_t end = std::min(list.find('\0', start), list.size());
    names.emplace_back(list, start, end - start);
    start = end + 1;
  }
  return names;
}

// Reads the errno that the failed list call left, so no other call may come between the two.
std::optional<std::vector<std::string>> NamesOf(const std::optional<std::string>& list) {
  if (list) return SplitNames(*list);
  if (errno == ENOTSUP) return std::vector<std::string>{};
  return std::nullopt;
}

std::optional<std::vector<std::string>> NamesAt(const std::string& path) {
  return NamesOf(ReadSized([&](char* buffer, std::size_t size) { return ::listxattr(path.c_str(), buffer, size); }));
}

std::optional<std::vector<std::string>> NamesOn(int fd) {
  return NamesOf(ReadSized([&](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); }));
}

std::optional<std::string> ValueAt(const std::string& path, const std::string& name) {
  return ReadSized(
      [&](char* buffer, std::size_t size) { return ::getxattr(path.c_str(), name.c_str(), buffer, size); });
}

std::optional<std::string> ValueOn(int fd, const std::string& name) {
  return ReadSized([&](char* buffer, std::size_t size) { return ::fgetxattr(fd, name.c_str(), buffer, size); });
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool CopyExtendedAttributes(const std::string& from, int to) {
  const std::optional<std::vector<std::string>> wanted = NamesAt(from);
  const std::optional<std::vector<std::string>> held = NamesOn(to);
  if (!wanted || !held) return false;
  // ENODATA means the attribute is already gone, which is the state wanted here.
  for (const std::string& name : *held)
    if (!Has(*wanted, name) && ::fremovexattr(to, name.c_str()) != 0 && errno != ENODATA) return false;
  for (const std::string& name : *wanted) {
    const std::optional<std::string> value = ValueAt(from, name);
    if (!value) return false;
    // Attributes the system gave the new file already (a security label,
    // say) are left alone where they agree: they may not be settable.
    if (ValueOn(to, name) == value) continue;
    // Flags of 0 let the call create the attribute or replace its value.
    if (::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) return false;
  }
  return true;
}
