#pragma once

#include <string>
#include <vector>

// Where a proof's lemmas are found: the proof's own folder first (none for
// a proof without a file), then the lemma folders in the order given.
std::vector<std::string> LemmaFoldersFor(const std::string& proofPath, const std::vector<std::string>& lemmaFolders);

// Why a lemma name is refused before any folder is looked at: empty,
// absolute, or with a ".." part. Empty when it is fine.
std::string LemmaNameRefusal(const std::string& name);

// A lemma's file, or why it is not there. The file is the first folder's
// that holds the name; one that leads out of its folder (a symlink) is
// refused, and nothing outside the folders is opened.
struct TLemmaLookup {
  std::string path;  // the file, with symlinks resolved; empty when not found
  std::string problem;
};
TLemmaLookup FindLemmaFile(const std::string& name, const std::vector<std::string>& folders);

// The names of every ".eq" file below a folder, relative to it, sorted.
// Folders and files whose real place is outside it are left out.
std::vector<std::string> LemmaNamesIn(const std::string& folder);
