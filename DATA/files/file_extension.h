#pragma once

#include <string>
#include <string_view>

// What follows the path's last dot, in lower case; empty without a dot.
// Output formats are chosen by it.
std::string LowerCaseExtension(std::string_view path);
