#pragma once

// The bytes of one fuzz input, taken from the front as small numbers and
// what is left as text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/region.h"

class TFuzzInput {
 public:
  TFuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // One byte; 0 once the input is used up.
  std::uint8_t Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  // A number in [low, high], from as many bytes as the range needs.
  std::int32_t Number(std::int32_t low, std::int32_t high) {
    const std::uint32_t span = static_cast<std::uint32_t>(high - low) + 1;
    std::uint32_t value = Byte();
    if (span > 256) value = value << 8 | Byte();
    return low + static_cast<std::int32_t>(value % span);
  }
  bool Flag() { return Byte() & 1; }
  // Small edges and cell indices, -1 now and then, so that regions often fit.
  TRegion Region() {
    const std::int32_t anchor = Number(-1, 16), far = Number(-1, 16), first = Number(-1, 16);
    return TRegion{anchor, far, first, Number(-1, 16)};
  }
  std::string Rest() {
    std::string text(reinterpret_cast<const char*>(data_), size_);
    data_ += size_;
    size_ = 0;
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};
