#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

// A label is one line of text, so every C0 character (tab and line feed
// among them), DEL and every C1 character in it is a control character.
// SVG documents and TeX have no place for them: those outputs leave them
// out and report each one here.
bool IsControlCharacter(char32_t c);

// The text without its control characters, each reported as left out;
// bytes that are no UTF-8 stay as they are.
std::string WithoutControlCharacters(std::string_view text);

// Hears of the control characters that outputs made on this thread leave
// out, while it lives: a front end keeps one around the making of each
// output, so that it can say once what that output lacks. Only the
// innermost one hears; the one before it listens again when it goes.
class TDroppedCharacters {
 public:
  TDroppedCharacters();
  ~TDroppedCharacters();
  TDroppedCharacters(const TDroppedCharacters&) = delete;
  TDroppedCharacters& operator=(const TDroppedCharacters&) = delete;

  // An output left the character out.
  static void Report(char32_t c);

  bool Any() const { return count_ > 0; }
  // How many were left out, and which: "2 control characters (U+0001, U+007F)".
  std::string Summary() const;

 private:
  TDroppedCharacters* outer_;
  std::set<char32_t> characters_;
  std::size_t count_ = 0;
};
