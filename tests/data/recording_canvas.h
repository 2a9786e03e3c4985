#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/canvas.h"

// A canvas with fixed, simple metrics that records what is drawn.
// A font of s points is sizeToPixels(s) pixels tall (2 s by default); a
// height h, either sign, is |h| pixels tall. Text is as tall as its font
// and every byte is half as wide (at least one pixel).
class TRecordingCanvas : public TCanvas {
 public:
  std::function<std::int32_t(std::int32_t)> sizeToPixels = [](std::int32_t points) { return 2 * points; };

  struct Op {
    std::string what;   // "line", "polygon", "ellipse", "fill", "text", "boxed"
    std::vector<TPoint> points;
    TRect rect;
    std::string text;
    TColor pen;
    TColor brush;
    std::int32_t fontHeight = 0;  // pixels, for text
    std::string fontName;

    std::string Describe() const {
      std::ostringstream out;
      out << what;
      if (!text.empty() || what == "text" || what == "boxed") out << " '" << text << "'";
      for (const TPoint& p : points) out << " " << p.x << "," << p.y;
      if (what != "line" && what != "polygon")
        out << " [" << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom << "]";
      return out.str();
    }
  };
  std::vector<Op> ops;

  std::vector<std::string> Described() const {
    std::vector<std::string> all;
    for (const Op& op : ops) all.push_back(op.Describe());
    return all;
  }
  std::vector<const Op*> OpsOf(const std::string& what) const {
    std::vector<const Op*> found;
    for (const Op& op : ops)
      if (op.what == what) found.push_back(&op);
    return found;
  }

  // The state as the canvas holds it.
  std::string fontName;
  std::int32_t fontPixels = 0;
  TColor pen;
  TColor brush{255, 255, 255};
  TColor fontColor;
  TPoint position;

  void SetFontName(std::string_view name) override { fontName = name; }
  void SetFontSize(std::int32_t points) override { fontPixels = sizeToPixels(points); }
  void SetFontHeight(std::int32_t pixels) override { fontPixels = pixels < 0 ? -pixels : pixels; }
  void SetFontColor(TColor color) override { fontColor = color; }
  std::int32_t TextWidth(std::string_view text) override {
    return static_cast<std::int32_t>(text.size()) * std::max<std::int32_t>(1, fontPixels / 2);
  }
  std::int32_t TextHeight(std::string_view) override { return fontPixels; }

  void SetPenColor(TColor color) override { pen = color; }
  void SetBrushColor(TColor color) override { brush = color; }
  TColor BrushColor() const override { return brush; }

  void MoveTo(std::int32_t x, std::int32_t y) override { position = {x, y}; }
  void LineTo(std::int32_t x, std::int32_t y) override {
    Record("line").points = {position, {x, y}};
    position = {x, y};
  }
  void Polygon(std::span<const TPoint> points) override {
    Record("polygon").points.assign(points.begin(), points.end());
  }
  void Ellipse(const TRect& bounds) override { Record("ellipse").rect = bounds; }
  void FillRect(const TRect& rect) override { Record("fill").rect = rect; }
  void BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) override {
    Op& op = Record("text");
    op.rect = clip;
    op.points = {{x, y}};
    op.text = text;
  }
  void BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) override {
    Op& op = Record("boxed");
    op.rect = rect;
    op.points = {{x, y}};
    op.text = text;
  }

 private:
  Op& Record(const char* what) {
    ops.push_back({what, {}, {}, {}, pen, brush, fontPixels, fontName});
    return ops.back();
  }
};
