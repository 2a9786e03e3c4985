#pragma once

#include <cstdint>
#include <memory>
#include <span>

// A growable vector of 32-bit values: cell words, spans and fraction words.
// Reading past the end gives 0 and writing past the end is ignored; the
// algorithms of the model rely on both (a missing cell reads as ckNone).
class TVec {
 public:
  TVec() = default;
  TVec(const TVec& other);
  TVec& operator=(const TVec& other);
  TVec(TVec&& other) noexcept;
  TVec& operator=(TVec&& other) noexcept;
  virtual ~TVec() = default;

  void Push(std::uint32_t value);
  std::uint32_t Pop();
  void Insert(std::int32_t index, std::uint32_t value);
  void Delete(std::int32_t index);
  std::uint32_t Get(std::int32_t index) const { return index >= 0 && index < count_ ? items_[index] : 0; }
  void Put(std::int32_t index, std::uint32_t value);

  std::int32_t Count() const { return count_; }
  std::span<const std::uint32_t> Values() const { return {items_.get(), static_cast<std::size_t>(count_)}; }
  std::int32_t Capacity() const { return capacity_; }
  bool operator==(const TVec& other) const;

 private:
  void Grow();

  std::int32_t capacity_ = 0;
  std::unique_ptr<std::uint32_t[]> items_;
  std::int32_t count_ = 0;
};
