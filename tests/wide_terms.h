#pragma once

#include <string>

// Crosses side by side, x.x. ... .x, the last one given as `last`. Every
// term a search meets on the way from one such row to another is as wide,
// and a wide term has some columns squared regions.
inline std::string CrossesInARow(int columns, const std::string& last = "x") {
  std::string term;
  for (int c = 0; c + 1 < columns; ++c) term += "x.";
  return term + last;
}

// An atom on two wires that no rule makes: no chain reaches a row that ends
// on it from a row of crosses.
inline const char* const kUnmadeAtom = ":22z:";

// The columns x, [f], --, <- and >- over and over, `columns` of them: each
// -- is a shrinking step of its own, so a simplification of it takes a
// step for every five columns.
inline std::string CycledColumns(int columns) {
  static const char* const kCycle[] = {"x", "[f]", "--", "<-", ">-"};
  std::string term;
  for (int c = 0; c < columns; ++c) term += std::string(c == 0 ? "" : ".") + kCycle[c % 5];
  return term;
}
