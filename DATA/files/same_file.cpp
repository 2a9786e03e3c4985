/*
 * Compares files by what stat reports, not by path text, so different spellings can match.
 */
#include "same_file.h"

#include <sys/stat.h>

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  // A failed stat means no match, so a missing output equals no input.
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string InputThatIsTheOutput(const std::vector<std::string>& inputs, const std::string& output) {
  for (const std::string& input : inputs)
    if (IsSameFile(input, output)) return input;
  return {};
}
