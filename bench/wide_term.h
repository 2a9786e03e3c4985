#pragma once

#include <string>

// Columns of 8 cells, every column ten wires on each side: labels,
// annotations, crosses, forks and joins, bars and blanks.
inline std::string WideTerm(int columns = 200) {
  std::string term;
  for (int c = 0; c < columns; ++c) {
    if (c) term += ".";
    term += c % 2 ? "<>-x----" : "-x[f]:a:kl_-'a'";
  }
  return term;
}
