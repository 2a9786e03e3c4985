#include "session/read_back.h"

#include <algorithm>

#include "model/grid.h"

namespace {
bool ContinuesUtf8(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
}  // namespace

std::optional<std::size_t> FirstDifference(std::string_view typed, std::string_view written) {
  if (typed == written) return std::nullopt;
  const auto [t, w] = std::mismatch(typed.begin(), typed.end(), written.begin(), written.end());
  std::size_t at = static_cast<std::size_t>(t - typed.begin());
  // Both agree up to here, so a character start in one is one in the other.
  while (at > 0 && at < typed.size() && ContinuesUtf8(typed[at])) --at;
  return at;
}

TReadBack ReadBack(std::string_view typed) {
  TGrid grid;
  grid.Parse(typed);
  TReadBack result{grid.ToText(), std::nullopt};
  result.firstDifference = FirstDifference(typed, result.written);
  return result;
}
