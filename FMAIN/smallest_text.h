#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "drawing/canvas.h"

// A canvas that draws nothing: it measures text as the canvas it stands
// for does, and keeps the height of the smallest font any text is written
// in. A term laid out and drawn on it tells how large its labels and notes
// come out at a scale.
class TSmallestTextProbe final : public TCanvas {
 public:
  explicit TSmallestTextProbe(TCanvas& measure) : measure_(measure) {}

  // The smallest font height in pixels since the last Forget; none
  // without text.
  std::optional<std::int32_t> Smallest() const { return smallest_; }
  void Forget() { smallest_.reset(); }

  void SetFontName(std::string_view name) override { measure_.SetFontName(name); }
  void SetFontSize(std::int32_t points) override;
  void SetFontHeight(std::int32_t pixels) override;
  void SetFontColor(TColor) override {}
  std::int32_t TextWidth(std::string_view text) override { return measure_.TextWidth(text); }
  std::int32_t TextHeight(std::string_view text) override { return measure_.TextHeight(text); }

  void SetPenColor(TColor) override {}
  void SetBrushColor(TColor color) override { brush_ = color; }
  TColor BrushColor() const override { return brush_; }

  void MoveTo(std::int32_t, std::int32_t) override {}
  void LineTo(std::int32_t, std::int32_t) override {}
  void Polygon(std::span<const TPoint>) override {}
  void Ellipse(const TRect&) override {}
  void FillRect(const TRect&) override {}
  void BrushText(const TRect&, std::int32_t, std::int32_t, std::string_view text) override { Written(text); }
  void BoxedText(const TRect&, std::int32_t, std::int32_t, std::string_view text) override { Written(text); }

 private:
  void Written(std::string_view text);

  TCanvas& measure_;
  std::int32_t fontHeight_ = 0;
  TColor brush_ = kWhite;
  std::optional<std::int32_t> smallest_;
};
