#pragma once

#include <cstdint>

// The process's resident memory; 0 where the system does not say.
std::uint64_t ResidentBytes();
