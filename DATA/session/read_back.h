#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How typed text reads as a term: the reader takes every input, so the
// user learns of a slip only by seeing the term written back differ.
struct TReadBack {
  std::string written;  // the term read and written back
  // The first byte at which typed and written differ (the shorter one's
  // length when one is the start of the other); none when they agree.
  std::optional<std::size_t> firstDifference;
};

TReadBack ReadBack(std::string_view typed);
// The same for a term already read: written is its ToText. A difference
// inside a multi-byte character is moved back to that character's start.
std::optional<std::size_t> FirstDifference(std::string_view typed, std::string_view written);
