#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Labels, comments and file names travel as bytes that are usually, but not
// always, UTF-8; the writers that need characters decode them here.
struct TUtf8Char {
  char32_t codePoint;
  std::size_t length;  // bytes taken
};

// The character whose well-formed UTF-8 sequence starts at text[i]; none for
// a byte that does not start one (overlong forms, encoded surrogates and
// values past Unicode are not UTF-8). ASCII decodes as itself.
std::optional<TUtf8Char> DecodeUtf8At(std::string_view text, std::size_t i);

void AppendUtf8(std::string& out, char32_t codePoint);
