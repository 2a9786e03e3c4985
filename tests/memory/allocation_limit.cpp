/*
 * Replaces the program's plain new and delete so that a test can make large allocations fail.
 * While a limit object lives, requests of its size or more throw std::bad_alloc; its destructor
 * lifts the limit. The threshold is one atomic shared by all threads.
 */
#include "tests/memory/allocation_limit.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {
std::atomic<std::size_t> failFrom{std::numeric_limits<std::size_t>::max()};

void* Allocate(std::size_t size) {
  // The bound is inclusive: with a limit of 1000, a request for 999 bytes goes on to malloc and
  // one for 1000 throws.
  if (size >= failFrom.load(std::memory_order_relaxed)) throw std::bad_alloc();
  // malloc may return null for size zero, but operator new must return a non-null pointer, so one
  // byte is requested.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
}  // namespace

TAllocationLimit::TAllocationLimit(std::size_t from) { failFrom.store(from); }
TAllocationLimit::~TAllocationLimit() { failFrom.store(std::numeric_limits<std::size_t>::max()); }

// Every form that plain new and delete take, so that each pair meets in
// malloc and free. Aligned forms are left to the library: they pair
// among themselves.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // An exception leaving a noexcept function would end the program, so the failure becomes null
  // here.
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
