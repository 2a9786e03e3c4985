#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/paper_style.h"

// The canvas pictures for papers are laid out and drawn on. It measures on
// one canvas (so a layout made once holds for every output), draws on a
// target that may change between pictures, shifted by an origin, and keeps
// the bounds of the ink it drew. Its pixels are the paper style's.
//
// Lines of one colour that meet end to end reach the target as one stroke
// (TCanvas::Polyline), so that a wire is one path across the columns and
// shows no joints: they are held back until the colour changes, the target
// changes or FlushLines is called, and so land over the shapes drawn
// meanwhile.
class TPaperCanvas final : public TCanvas {
 public:
  TPaperCanvas(TCanvas& metrics, TPaperStyle style = {});
  // A term's layout names its canvas by address: no copies.
  TPaperCanvas(const TPaperCanvas&) = delete;
  TPaperCanvas& operator=(const TPaperCanvas&) = delete;

  // Drawing goes to target (none: only the ink is measured), every point
  // moved by origin.
  void SetTarget(TCanvas* target, TPoint origin = {});
  // The ink drawn since the last call, before the origin's shift; empty
  // (right < left) when nothing was drawn.
  TRect TakeInk();
  // Draws the lines held back.
  void FlushLines();

  const TPaperStyle* PaperStyle() const override { return &style_; }

  void SetFontName(std::string_view name) override;
  void SetFontSize(std::int32_t points) override;
  void SetFontHeight(std::int32_t pixels) override;
  void SetFontColor(TColor color) override;
  std::int32_t TextWidth(std::string_view text) override { return metrics_.TextWidth(text); }
  std::int32_t TextHeight(std::string_view text) override { return metrics_.TextHeight(text); }
  std::int32_t TextAscent(std::string_view text) override { return metrics_.TextAscent(text); }

  void SetPenColor(TColor color) override;
  void SetBrushColor(TColor color) override;
  TColor BrushColor() const override { return brush_; }

  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Polygon(std::span<const TPoint> points) override;
  void Ellipse(const TRect& bounds) override;
  void FillRect(const TRect& rect) override;
  void BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) override;
  void BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) override;

 private:
  void Ink(std::int32_t x, std::int32_t y, std::int32_t reach);
  void TextInk(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text);
  TPoint Shifted(std::int32_t x, std::int32_t y) const { return {x + origin_.x, y + origin_.y}; }
  void HoldLine(TPoint from, TPoint to);
  TRect Shifted(const TRect& r) const;

  TCanvas& metrics_;
  TPaperStyle style_;
  TCanvas* target_ = nullptr;
  TPoint origin_;
  TPoint position_;
  TColor brush_ = kWhite;
  TColor pen_ = kBlack;
  // The strokes held back, and which of them ends (or starts) at a point.
  std::vector<std::vector<TPoint>> strokes_;
  std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> strokeEnds_, strokeStarts_;
  TRect ink_{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
             std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
};
