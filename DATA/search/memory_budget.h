#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>

// The bytes a search holds, counted from every thread against one bound.
class TMemoryBudget {
 public:
  explicit TMemoryBudget(std::uint64_t bound) : bound_(bound) {}
  TMemoryBudget(const TMemoryBudget&) = delete;
  TMemoryBudget& operator=(const TMemoryBudget&) = delete;

  // Counts the bytes in; false when the count then passes the bound.
  bool Take(std::uint64_t bytes) { return held_.fetch_add(bytes, std::memory_order_relaxed) + bytes <= bound_; }
  void Give(std::uint64_t bytes) { held_.fetch_sub(bytes, std::memory_order_relaxed); }
  bool Within() const { return held_.load(std::memory_order_relaxed) <= bound_; }

 private:
  const std::uint64_t bound_;
  std::atomic<std::uint64_t> held_{0};
};

// Bytes counted against a budget while it lives, for something that grows
// and goes: a list being built, the work on one term.
class TMemoryCharge {
 public:
  explicit TMemoryCharge(TMemoryBudget& budget) : budget_(&budget) {}
  TMemoryCharge(TMemoryCharge&& other) noexcept
      : budget_(other.budget_), bytes_(std::exchange(other.bytes_, 0)) {}
  TMemoryCharge& operator=(TMemoryCharge&&) = delete;
  ~TMemoryCharge() { budget_->Give(bytes_); }

  // Counts `bytes` in place of what it counted; false past the bound.
  bool Set(std::uint64_t bytes) {
    if (bytes <= bytes_) {
      if (bytes < bytes_) budget_->Give(bytes_ - bytes);
      bytes_ = bytes;
      return budget_->Within();
    }
    const std::uint64_t more = bytes - bytes_;
    bytes_ = bytes;
    return budget_->Take(more);
  }
  bool Add(std::uint64_t bytes) { return Set(bytes_ + bytes); }

 private:
  TMemoryBudget* budget_;
  std::uint64_t bytes_ = 0;
};
