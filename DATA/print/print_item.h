#pragma once

#include <cstdint>

class TCanvas;

// A rectangular block of a printout: measured when it is made, drawn at the
// place the page composer gives it.
class TPrintItem {
 public:
  virtual ~TPrintItem() = default;
  virtual void Draw(TCanvas& canvas);

  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
};
