#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

// A vector whose first N values are held in place: the short lists a
// rewrite builds (a column's cells, a block's columns, a selection's spans)
// then allocate nothing. Past N the values move to the heap.
template <typename T, std::size_t N>
class TInlineVector {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  TInlineVector() = default;
  TInlineVector(const TInlineVector& other) { Assign(other.Values()); }
  TInlineVector& operator=(const TInlineVector& other) {
    if (this != &other) Assign(other.Values());
    return *this;
  }

  std::size_t Size() const { return size_; }
  std::span<const T> Values() const { return {Data(), size_}; }
  const T& operator[](std::size_t i) const { return Data()[i]; }
  // Whether the values lie in this vector's own storage.
  bool Holds(std::span<const T> values) const {
    const std::less<const T*> before;
    return !values.empty() && !before(values.data(), Data()) && before(values.data(), Data() + size_);
  }
  T& operator[](std::size_t i) { return Data()[i]; }

  void Push(const T& value) {
    if (size_ < N) {
      inPlace_[size_++] = value;
      return;
    }
    Spill();
    spilled_.push_back(value);
    ++size_;
  }
  void Insert(std::size_t at, const T& value) {
    at = std::min(at, size_);
    if (size_ < N) {
      std::copy_backward(inPlace_.begin() + at, inPlace_.begin() + size_, inPlace_.begin() + size_ + 1);
      inPlace_[at] = value;
      ++size_;
      return;
    }
    Spill();
    spilled_.insert(spilled_.begin() + static_cast<std::ptrdiff_t>(at), value);
    ++size_;
  }
  void Assign(std::span<const T> values) {
    Clear();
    if (values.size() <= N) {
      std::copy(values.begin(), values.end(), inPlace_.begin());
    } else {
      spilled_.assign(values.begin(), values.end());
    }
    size_ = values.size();
  }
  void Clear() {
    size_ = 0;
    spilled_.clear();
  }

 private:
  bool Spilled() const { return size_ > N; }
  const T* Data() const { return Spilled() ? spilled_.data() : inPlace_.data(); }
  T* Data() { return Spilled() ? spilled_.data() : inPlace_.data(); }
  // Called with all N places taken, before the value that does not fit.
  void Spill() {
    if (size_ == N) spilled_.assign(inPlace_.begin(), inPlace_.end());
  }

  // Left unset: only the first size_ are ever read.
  std::array<T, N> inPlace_;
  std::vector<T> spilled_;
  std::size_t size_ = 0;
};
