#pragma once

#include <optional>
#include <string>
#include <vector>

// Takes every "--lemmas DIR" out of the arguments, in order; none where a
// "--lemmas" has no folder after it, or names no folder (`problem` says so).
std::optional<std::vector<std::string>> TakeLemmaFolders(std::vector<std::string>& args, std::string& problem);

// Takes a flag, wherever it stands; true when it was there.
bool TakeFlag(std::vector<std::string>& args, const std::string& flag);
