/*
 * Turns the name of a lemma into the real path of its file, and lists the names a folder offers. A
 * search takes the folders from LemmaFoldersFor, refuses bad names first, then tries each folder
 * in turn and stops at the first that holds the name, even if that file is then refused. Both the
 * search and the listing resolve links and compare real paths to keep to files inside the folder.
 */
#include "lemma/lemma_folders.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::string_view kProofExtension = ".eq";

// An empty result means that the path does not resolve; LemmaFileKey, by contrast, falls back to
// the path as given.
std::string RealPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return {};
  std::string result(real);
  std::free(real);
  return result;
}

// Expects resolved paths. The slash after the folder matters: "/a/bc" starts with "/a/b" but is
// not below it. The root already ends in a slash and needs its own case.
bool Below(const std::string& path, const std::string& folder) {
  if (folder == "/") return path.size() > 1 && path.front() == '/';
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> LemmaFoldersFor(const std::string& proofPath, const std::vector<std::string>& lemmaFolders) {
  std::vector<std::string> folders;
  if (!proofPath.empty()) folders.push_back(FolderOf(proofPath));
  folders.insert(folders.end(), lemmaFolders.begin(), lemmaFolders.end());
  return folders;
}

std::string LemmaNameRefusal(const std::string& name) {
  if (name.empty()) return "the lemma step names no lemma file";
  if (name.front() == '/') return "lemma " + name + " is refused: a lemma is named relative to its folder";
  std::size_t start = 0;
  while (start <= name.size()) {
    // The last part has no slash after it and ends at the end of the name. For "a/../b" the parts
    // are "a" and then "..", which is refused; "a..b" is a single part and passes.
    const std::size_t slash = std::min(name.find('/', start), name.size());
    if (name.compare(start, slash - start, "..") == 0 && slash - start == 2)
      return "lemma " + name + " is refused: its name leaves the lemma folders";
    start = slash + 1;
  }
  return {};
}

TLemmaLookup FindLemmaFile(const std::string& name, const std::vector<std::string>& folders) {
  if (std::string refused = LemmaNameRefusal(name); !refused.empty()) return {{}, std::move(refused)};
  for (const std::string& folder : folders) {
    const std::string realFolder = RealPath(folder);
    if (realFolder.empty()) continue;
    const std::string candidate = realFolder + "/" + name;
    struct stat link {};
    // lstat looks at the link itself, so a link to nothing still counts as holding the name and is
    // reported, instead of a later folder's file being taken.
    if (::lstat(candidate.c_str(), &link) != 0) continue;
    const std::string real = RealPath(candidate);
    if (real.empty()) return {{}, "lemma " + name + " cannot be opened: it is a link to nothing"};
    if (!Below(real, realFolder))
      return {{}, "lemma " + name + " is refused: it leads out of the lemma folder " + folder};
    return {real, {}};
  }
  return {{}, "lemma " + name + " is not in the proof's folder or the lemma folders"};
}

std::vector<std::string> LemmaNamesIn(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  const std::string realFolder = RealPath(folder);
  if (realFolder.empty()) return names;
  std::error_code error;
  fs::recursive_directory_iterator walk(realFolder, fs::directory_options::skip_permission_denied, error);
  // An error ends the walk, and the names found up to then are returned.
  for (const fs::recursive_directory_iterator end; !error && walk != end; walk.increment(error)) {
    const fs::directory_entry& entry = *walk;
    const std::string path = entry.path().string();
    if (path.size() <= kProofExtension.size() || !path.ends_with(kProofExtension)) continue;
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    if (entry.is_symlink(typeError) && !Below(RealPath(path), realFolder)) continue;
    names.push_back(path.substr(realFolder.size() + 1));
  }
  std::sort(names.begin(), names.end());
  return names;
}
