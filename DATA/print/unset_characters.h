#pragma once

#include <cstddef>
#include <set>
#include <string>

// Hears of the characters that TeX output made on this thread for pdflatex
// cannot set (pdflatex's fonts have no glyph for them, so they come out as
// "?"), while it lives: a front end keeps one around the making of each
// output and names them once. Only the innermost one hears.
class TUnsetCharacters {
 public:
  TUnsetCharacters();
  ~TUnsetCharacters();
  TUnsetCharacters(const TUnsetCharacters&) = delete;
  TUnsetCharacters& operator=(const TUnsetCharacters&) = delete;

  static void Report(char32_t c);

  bool Any() const { return !characters_.empty(); }
  // Each character once, as itself and its code: "ℕ (U+2115), я (U+044F)".
  std::string Summary() const;

 private:
  TUnsetCharacters* outer_;
  std::set<char32_t> characters_;
};
