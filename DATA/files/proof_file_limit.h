#pragma once

#include <cstdint>
#include <string>

// The largest proof file that is read. A proof of 10^5 steps is about
// 15 MB and a term of 100 MB still opens; past this a file is refused
// before it is read, since reading it would take the memory of several
// copies of it.
inline constexpr std::uint64_t kMaxProofFileBytes = std::uint64_t{256} << 20;

// Why a file of that many bytes is not read, as the front ends say it.
std::string TooLargeReason(std::uint64_t bytes);
