#pragma once

#include <cstdint>

// The bytes the process's allocator has handed out and not taken back.
std::uint64_t HeapBytesInUse();

// The process's resident memory; 0 where the system does not say.
std::uint64_t ResidentBytes();
