#include "cli/lemma_arguments.h"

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
    folders.push_back(args[++i]);
  }
  args = std::move(rest);
  return folders;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& flag) {
  const auto found = std::find(args.begin(), args.end(), flag);
  if (found == args.end()) return false;
  args.erase(found);
  return true;
}
