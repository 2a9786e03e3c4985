// Preloaded into a sanitized vantik2-cli by the memory tests. The
// sanitizer's operator new ends the process when memory runs out; this one
// throws std::bad_alloc, as the C++ library's does in a plain build, and
// leaves the allocating itself to the sanitizer's malloc and free.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Returns null when memory runs out and leaves it to the caller whether to throw. A size of 0
// becomes 1 because malloc(0) may return null, which would look like a failure.
void* Allocate(std::size_t size, std::size_t alignment) {
  if (size == 0) size = 1;
  // malloc already aligns for max_align_t. The plain forms of new pass 0 as their alignment and so
  // come this way.
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  void* block = nullptr;
  // posix_memalign reports failure by its return value, and block is not to be relied on then.
  return ::posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  if (void* block = Allocate(size, alignment)) return block;
  throw std::bad_alloc();
}

std::size_t Bytes(std::align_val_t alignment) { return static_cast<std::size_t>(alignment); }

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, Bytes(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, Bytes(a)); }
// The nothrow forms call Allocate directly and hand its null on: an exception leaving a noexcept
// function would end the process.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return Allocate(size, Bytes(a)); }
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return Allocate(size, Bytes(a)); }

// Every form of delete comes down to free, which takes blocks from both malloc and posix_memalign,
// so the size and alignment passed are not needed. All forms are replaced together so that no
// block goes to an allocator it did not come from.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
