#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "print/print_item.h"
#include "print/print_job.h"
#include "print/print_target.h"

// A canvas of simple fixed metrics that writes down the text it is asked to
// draw: every character is `size` pixels wide, every line 2 x size high,
// where size is the point size (or the pixel height when one was set). It
// counts the shapes drawn.
class TTextRecordingCanvas : public TCanvas {
 public:
  struct Text {
    std::string kind;  // "boxed" or "brush"
    std::string text;
    TRect rect;
    std::int32_t x, y, size;
  };

  void SetFontName(std::string_view name) override { font = name; }
  void SetFontSize(std::int32_t points) override { size = points; }
  void SetFontHeight(std::int32_t pixels) override { size = pixels < 0 ? -pixels : pixels; }
  void SetFontColor(TColor) override {}
  std::int32_t TextWidth(std::string_view text) override { return static_cast<std::int32_t>(text.size()) * size; }
  std::int32_t TextHeight(std::string_view) override { return 2 * size; }
  void SetPenColor(TColor) override {}
  void SetBrushColor(TColor color) override { brush = color; }
  TColor BrushColor() const override { return brush; }
  void MoveTo(std::int32_t, std::int32_t) override {}
  void LineTo(std::int32_t, std::int32_t) override { ++strokes; }
  void Polygon(std::span<const TPoint> points) override {
    ++strokes;
    polygons.push_back({brush, {points.begin(), points.end()}});
  }
  void Ellipse(const TRect&) override { ++strokes; }
  void FillRect(const TRect&) override {}
  void BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) override {
    texts.push_back({"brush", std::string(text), clip, x, y, size});
  }
  void BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) override {
    texts.push_back({"boxed", std::string(text), rect, x, y, size});
  }

  std::string font;
  std::int32_t size = 10;
  TColor brush = kWhite;
  std::vector<Text> texts;
  std::int32_t strokes = 0;  // lines, polygons and ellipses drawn
  struct Filled {
    TColor brush;
    std::vector<TPoint> points;
  };
  std::vector<Filled> polygons;
};

// A printer that writes down what happens to the document: "begin TITLE",
// "page" for every new page, "end", "abort".
class TRecordingTarget : public TPrintTarget {
 public:
  TRecordingTarget(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}
  TCanvas& Canvas() override { return canvas; }
  std::int32_t PageWidth() const override { return width_; }
  std::int32_t PageHeight() const override { return height_; }
  bool BeginDoc(const std::string& title) override {
    events.push_back("begin " + title);
    return canBegin;
  }
  void NewPage() override {
    events.push_back("page");
    // Texts drawn so far belong to the pages before.
    canvas.texts.push_back({"page", "", {}, 0, 0, 0});
  }
  void EndDoc() override { events.push_back("end"); }
  void Abort() override { events.push_back("abort"); }

  TTextRecordingCanvas canvas;
  std::vector<std::string> events;
  bool canBegin = true;

 private:
  std::int32_t width_;
  std::int32_t height_;
};

// Progress that writes down every status and can ask to cancel once a
// given number of statuses has been shown.
class TRecordingProgress : public TPrintProgress {
 public:
  void SetRange(std::int32_t maximum) override { range = maximum; }
  void SetStatus(const std::string& text, std::int32_t position) override {
    statuses.push_back(text);
    positions.push_back(position);
    if (cancelAfter > 0 && static_cast<int>(statuses.size()) >= cancelAfter) cancelled = true;
  }
  bool Cancelled() const override { return cancelled; }

  std::int32_t range = -1;
  std::vector<std::string> statuses;
  std::vector<std::int32_t> positions;
  int cancelAfter = 0;
  bool cancelled = false;
};
