#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One version of a file: which file it is (device and inode), its size and
// when it was last written. A program that rewrites the file in place, or
// puts another over it by a rename, changes the stamp.
struct TFileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;

  bool SameFileAs(const TFileStamp& other) const {
    return exists && other.exists && device == other.device && inode == other.inode;
  }
  bool operator==(const TFileStamp&) const = default;
};

// The stamp of the file a path names now, symlinks followed; one that does
// not exist (or cannot be looked at) has exists false.
TFileStamp StampOf(const std::string& path);

// True when both paths name one existing file (device and inode), through
// symlinks and hard links alike.
bool IsSameFile(const std::string& a, const std::string& b);

// The first of the inputs that is the same file as the output, or empty.
std::string InputThatIsTheOutput(const std::vector<std::string>& inputs, const std::string& output);
