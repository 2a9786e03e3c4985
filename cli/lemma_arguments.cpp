/*
 * Picks options out of an argument list in place, leaving the other words in their order.
 */
#include "cli/lemma_arguments.h"

#include <sys/stat.h>

#include <algorithm>

std::optional<std::vector<std::string>> TakeLemmaFolders(std::vector<std::string>& args, std::string& problem) {
  std::vector<std::string> folders, rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--lemmas") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) {
      problem = "--lemmas needs a folder";
      return std::nullopt;
    }
    // The ++i consumes the folder with its flag: of "--lemmas a b" only b reaches rest.
    const std::string& folder = args[++i];
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
      problem = "the lemma folder " + folder + " is not a folder";
      return std::nullopt;
    }
    folders.push_back(folder);
  }
  // args changes only here, once every folder has passed; after a failure the caller's list is
  // still whole.
  args = std::move(rest);
  return folders;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& flag) {
  const auto found = std::find(args.begin(), args.end(), flag);
  if (found == args.end()) return false;
  // Erases the first occurrence only; a repeated flag stays in args.
  args.erase(found);
  return true;
}
