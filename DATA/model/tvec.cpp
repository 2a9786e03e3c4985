/*
 * Keeps the values in the first count_ places of an owned array whose length is capacity_. Push
 * and Insert grow the array before writing when the two are equal, and an index out of range
 * changes nothing.
 */
#include "model/tvec.h"

#include <algorithm>
#include <cassert>

TVec::TVec(const TVec& other)
    : capacity_(other.count_),
      items_(other.count_ ? std::make_unique<std::uint32_t[]>(other.count_) : nullptr),
      count_(other.count_) {
  std::copy_n(other.items_.get(), count_, items_.get());
}

TVec& TVec::operator=(const TVec& other) {
  // The copy is complete before it is moved in, so a failed allocation leaves this vector
  // unchanged.
  if (this != &other) *this = TVec(other);
  return *this;
}

TVec::TVec(TVec&& other) noexcept
    : capacity_(other.capacity_), items_(std::move(other.items_)), count_(other.count_) {
  // The array has gone, so a capacity left standing would let the next Push write through null.
  other.capacity_ = 0;
  other.count_ = 0;
}

TVec& TVec::operator=(TVec&& other) noexcept {
  capacity_ = other.capacity_;
  items_ = std::move(other.items_);
  count_ = other.count_;
  other.capacity_ = 0;
  other.count_ = 0;
  return *this;
}

// 4, 12, 28, 60, ...: geometric so that appending is amortised constant.
void TVec::Grow() {
  const std::int32_t grown = 2 * capacity_ + 4;
  auto bigger = std::make_unique<std::uint32_t[]>(grown);
  std::copy_n(items_.get(), count_, bigger.get());
  items_ = std::move(bigger);
  capacity_ = grown;
}

void TVec::Push(std::uint32_t value) {
  if (count_ == capacity_) Grow();
  items_[count_++] = value;
}

std::uint32_t TVec::Pop() {
  if (count_ == 0) return 0;
  return items_[--count_];
}

void TVec::Insert(std::int32_t index, std::uint32_t value) {
  assert(index >= 0 && index <= count_);
  if (index < 0 || index > count_) return;
  if (count_ == capacity_) Grow();
  // Runs from the back because the ranges overlap: inserting 5 at 1 into 7, 8, 9 moves 9, then 8,
  // giving 7, 5, 8, 9.
  std::copy_backward(items_.get() + index, items_.get() + count_, items_.get() + count_ + 1);
  items_[index] = value;
  ++count_;
}

void TVec::Delete(std::int32_t index) {
  assert(index >= 0 && index < count_);
  if (index < 0 || index >= count_) return;
  // Closes the gap front to back, so each value is read before it is overwritten.
  std::copy(items_.get() + index + 1, items_.get() + count_, items_.get() + index);
  --count_;
}

void TVec::Put(std::int32_t index, std::uint32_t value) {
  if (index < 0 || index >= count_) return;
  items_[index] = value;
}

bool TVec::operator==(const TVec& other) const {
  return count_ == other.count_ && std::equal(items_.get(), items_.get() + count_, other.items_.get());
}
