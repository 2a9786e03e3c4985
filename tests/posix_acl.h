#pragma once

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

// POSIX ACLs as the kernel keeps them: the extended attribute
// "system.posix_acl_access" (or "..._default" on a folder), a version word
// and then one (tag, permissions, id) record per entry, little-endian.
// Tests write ACLs and read them back through it without a library.
enum TAclTag : std::uint16_t {
  kAclUserObj = 0x01,
  kAclUser = 0x02,
  kAclGroupObj = 0x04,
  kAclGroup = 0x08,
  kAclMask = 0x10,
  kAclOther = 0x20,
};

struct TAclEntry {
  TAclTag tag;
  std::uint16_t permissions;  // 4 read, 2 write, 1 execute
  std::uint32_t id = 0xffffffff;  // the user or group of a named entry
};

inline constexpr char kAccessAcl[] = "system.posix_acl_access";
inline constexpr char kDefaultAcl[] = "system.posix_acl_default";

// The attribute's bytes for the entries, which go in the kernel's order:
// by tag, then by id.
inline std::string AclBytes(std::initializer_list<TAclEntry> entries) {
  std::string bytes;
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  put(2, 4);
  for (const TAclEntry& entry : entries) {
    put(entry.tag, 2);
    put(entry.permissions, 2);
    put(entry.id, 4);
  }
  return bytes;
}

// An ACL as getfacl writes it, short: "user::rw- user:1:rw- group::r-- ...";
// empty for none.
inline std::string AclText(const std::string& bytes) {
  const auto get = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  std::string text;
  for (std::size_t at = 4; at + 8 <= bytes.size(); at += 8) {
    const std::uint32_t tag = get(at, 2), permissions = get(at + 2, 2), id = get(at + 4, 4);
    const bool named = tag == kAclUser || tag == kAclGroup;
    text += text.empty() ? "" : " ";
    text += tag == kAclUserObj || tag == kAclUser     ? "user:"
            : tag == kAclGroupObj || tag == kAclGroup ? "group:"
            : tag == kAclMask                         ? "mask:"
                                                      : "other:";
    text += (named ? std::to_string(id) : std::string()) + ":";
    text += permissions & 4 ? 'r' : '-';
    text += permissions & 2 ? 'w' : '-';
    text += permissions & 1 ? 'x' : '-';
  }
  return text;
}

// The bytes of an extended attribute of the file, empty when it has none.
inline std::string AttributeOf(const std::string& path, const char* name) {
  std::string value(4096, '\0');
  const ssize_t n = ::getxattr(path.c_str(), name, value.data(), value.size());
  value.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return value;
}

// Sets the attribute; the errno of a failure, else 0.
inline int SetAttribute(const std::string& path, const char* name, const std::string& value) {
  return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0 ? 0 : errno;
}

// Whether a failure to set an attribute means that the file system holds
// none of that kind.
inline bool HoldsNoSuchAttributes(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }
