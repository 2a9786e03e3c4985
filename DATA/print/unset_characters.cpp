/*
 * Links a thread's living listeners into a stack through outer_; a report made while none lives is
 * dropped.
 */
#include "print/unset_characters.h"

#include <cstdio>

#include "model/utf8.h"

namespace {
thread_local TUnsetCharacters* tListening = nullptr;
}  // namespace

TUnsetCharacters::TUnsetCharacters() : outer_(tListening) { tListening = this; }

// Listeners must be destroyed in reverse order on the thread that made them, or tListening could
// dangle.
TUnsetCharacters::~TUnsetCharacters() { tListening = outer_; }

void TUnsetCharacters::Report(char32_t c) {
  if (tListening) tListening->characters_.insert(c);
}

std::string TUnsetCharacters::Summary() const {
  std::string text;
  for (const char32_t c : characters_) {
    // Even eight hex digits take only 11 bytes with prefix and terminator.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    if (!text.empty()) text += ", ";
    AppendUtf8(text, c);
    text += std::string(" (") + code + ")";
  }
  return text;
}
