/*
 * Identifies files by what stat reports, not by the spelling of their paths. A path that stat
 * fails on keeps the default stamp and matches nothing, so an output not yet created clashes with
 * no input.
 */
#include "files/same_file.h"

#include <sys/stat.h>

TFileStamp StampOf(const std::string& path) {
  struct stat info {};
  TFileStamp stamp;
  if (::stat(path.c_str(), &info) != 0) return stamp;
  stamp.exists = true;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modifiedSeconds = info.st_mtim.tv_sec;
  stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
  return stamp;
}

bool IsSameFile(const std::string& a, const std::string& b) { return StampOf(a).SameFileAs(StampOf(b)); }

std::string InputThatIsTheOutput(const std::vector<std::string>& inputs, const std::string& output) {
  for (const std::string& input : inputs)
    if (IsSameFile(input, output)) return input;
  return {};
}
