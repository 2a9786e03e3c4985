#pragma once

#include <cstddef>

// While one lives, every allocation through new of at least `failFrom`
// bytes fails with std::bad_alloc, as on a machine short of memory;
// smaller ones go on, so that what runs around the failure keeps working.
// This test program's operator new is its own for that (allocation_limit.cpp).
class TAllocationLimit {
 public:
  explicit TAllocationLimit(std::size_t failFrom);
  ~TAllocationLimit();
  TAllocationLimit(const TAllocationLimit&) = delete;
  TAllocationLimit& operator=(const TAllocationLimit&) = delete;
};
