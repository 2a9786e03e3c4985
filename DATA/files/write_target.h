#pragma once

#include <sys/stat.h>

#include <string>

// The file that a write to a path lands on: symlinks followed, a dangling
// one to the file it names, which the write creates.
struct TWriteTarget {
  std::string path;
  std::string folder;
  std::string name;  // the file name within the folder
  bool exists = false;
  struct stat info {};
};

// errno when the path cannot be followed (a symlink loop, say), else 0.
int ResolveWriteTarget(const std::string& path, TWriteTarget& target);

// The path itself, a symlink there not followed: writing replaces the link.
// Only a regular file counts as existing, so a link's target is never read
// for a mode or an owner.
TWriteTarget TargetItself(const std::string& path);
