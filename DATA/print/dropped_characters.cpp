/*
 * Strips control characters from label text and tells the current thread's listener about each
 * one. Listeners form a stack through `outer_`, so they must be destroyed in the reverse order of
 * their creation.
 */
#include "print/dropped_characters.h"

#include <cstdio>
#include <optional>

#include "model/utf8.h"

namespace {
thread_local TDroppedCharacters* tListening = nullptr;
}  // namespace

bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::string WithoutControlCharacters(std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<TUtf8Char> decoded = DecodeUtf8At(text, i);
    // A byte that does not decode counts as one long, so the loop still advances and keeps it.
    const std::size_t length = decoded ? decoded->length : 1;
    if (decoded && IsControlCharacter(decoded->codePoint))
      TDroppedCharacters::Report(decoded->codePoint);
    else
      kept.append(text.substr(i, length));
    i += length;
  }
  return kept;
}

TDroppedCharacters::TDroppedCharacters() : outer_(tListening) { tListening = this; }

TDroppedCharacters::~TDroppedCharacters() { tListening = outer_; }

void TDroppedCharacters::Report(char32_t c) {
  if (!tListening) return;
  tListening->characters_.insert(c);
  ++tListening->count_;
}

std::string TDroppedCharacters::Summary() const {
  // The count includes repeats while the set does not: U+0001 twice and U+007F once give "3
  // control characters (U+0001, U+007F)".
  std::string text = std::to_string(count_) + (count_ == 1 ? " control character (" : " control characters (");
  const char* separator = "";
  for (const char32_t c : characters_) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    text += separator;
    text += code;
    separator = ", ";
  }
  return text + ")";
}
