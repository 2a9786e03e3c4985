/*
 * Turns a path's ending into a key that ignores case.
 */
#include "files/file_extension.h"

#include <algorithm>
#include <cctype>

std::string LowerCaseExtension(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string extension(path.substr(dot + 1));
  // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}
