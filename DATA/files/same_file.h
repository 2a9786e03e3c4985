#pragma once

#include <string>
#include <vector>

// True when both paths name one existing file (device and inode), through
// symlinks and hard links alike.
bool IsSameFile(const std::string& a, const std::string& b);

// The first of the inputs that is the same file as the output, or empty.
std::string InputThatIsTheOutput(const std::vector<std::string>& inputs, const std::string& output);
