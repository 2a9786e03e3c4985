/*
 * Strips a path's folder first and its last extension second, so a dot in a folder's name cuts
 * nothing.
 */
#include "files/display_name.h"

std::string DisplayName(const std::string& path) {
  if (path.empty()) return "[Unnamed]";
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}
