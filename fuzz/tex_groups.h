#pragma once

// Whether TeX text keeps its groups balanced: braces not written as \{ or
// \} open and close groups, and none closes a group that is not open.
#include <cstddef>
#include <string_view>

inline bool TexGroupsBalance(std::string_view tex) {
  long depth = 0;
  for (std::size_t i = 0; i < tex.size(); ++i) {
    const char c = tex[i];
    if (c == '\\') {
      ++i;  // a control symbol's character, or a control word's first letter
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}
