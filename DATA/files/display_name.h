#pragma once

#include <string>

// A file path without its folder and extension; "[Unnamed]" for no path.
std::string DisplayName(const std::string& path);
