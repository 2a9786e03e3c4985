/*
 * Hands drawing calls on to a target and notes how far the ink reaches. Points come in unshifted;
 * the ink and position_ stay that way, and the origin is added only on the way to the target.
 * Without a target the calls just add to the ink, so a picture can be measured before it is drawn.
 * Colours and fonts set while there is no target are not repeated to one attached later, so set
 * them after SetTarget.
 */
#include "drawing/paper_canvas.h"

#include <algorithm>
#include <vector>

TPaperCanvas::TPaperCanvas(TCanvas& metrics, TPaperStyle style) : metrics_(metrics), style_(style) {}

void TPaperCanvas::SetTarget(TCanvas* target, TPoint origin) {
  // Must come before the change: the held strokes were shifted by the old origin and belong to the
  // old target.
  FlushLines();
  target_ = target;
  origin_ = origin;
}

TRect TPaperCanvas::TakeInk() {
  const TRect ink = ink_;
  // Limits turned inside out, so that the first point inked replaces all four.
  ink_ = {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
          std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
  return ink;
}

TRect TPaperCanvas::Shifted(const TRect& r) const {
  return {r.left + origin_.x, r.top + origin_.y, r.right + origin_.x, r.bottom + origin_.y};
}

void TPaperCanvas::Ink(std::int32_t x, std::int32_t y, std::int32_t reach) {
  ink_.left = std::min(ink_.left, x - reach);
  ink_.top = std::min(ink_.top, y - reach);
  ink_.right = std::max(ink_.right, x + reach);
  ink_.bottom = std::max(ink_.bottom, y + reach);
}

// Text counts with its whole cell, as far as its clip lets it show.
void TPaperCanvas::TextInk(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) {
  if (text.empty()) return;
  // The part of the text's cell inside the clip. Text wholly outside leaves no ink, instead of
  // stretching the bounds towards it.
  const TRect cell{std::max(clip.left, x), std::max(clip.top, y), std::min(clip.right, x + TextWidth(text)),
                   std::min(clip.bottom, y + TextHeight(text))};
  if (cell.Width() <= 0 || cell.Height() <= 0) return;
  Ink(cell.left, cell.top, 0);
  Ink(cell.right, cell.bottom, 0);
}

void TPaperCanvas::SetFontName(std::string_view name) {
  metrics_.SetFontName(name);
  if (target_) target_->SetFontName(name);
}

void TPaperCanvas::SetFontSize(std::int32_t points) {
  metrics_.SetFontSize(points);
  if (target_) target_->SetFontSize(points);
}

void TPaperCanvas::SetFontHeight(std::int32_t pixels) {
  metrics_.SetFontHeight(pixels);
  if (target_) target_->SetFontHeight(pixels);
}

void TPaperCanvas::SetFontColor(TColor color) {
  if (target_) target_->SetFontColor(color);
}

void TPaperCanvas::SetPenColor(TColor color) {
  // Strokes carry no colour of their own, so they go out while the target still has the old pen.
  if (color != pen_) FlushLines();
  pen_ = color;
  if (target_) target_->SetPenColor(color);
}

void TPaperCanvas::HoldLine(TPoint from, TPoint to) {
  const auto key = [](TPoint p) { return std::pair(p.x, p.y); };
  // Extending a stroke at its end is tried first, then at its start. Lines (0,0)-(5,0) and
  // (5,0)-(9,2) become one stroke of three points, and (-4,0)-(0,0) is then put in front of it.
  // The maps hold indices into strokes_, which stay valid because strokes are only added until
  // FlushLines clears all three together.
  if (const auto end = strokeEnds_.find(key(from)); end != strokeEnds_.end()) {
    const std::size_t i = end->second;
    strokeEnds_.erase(end);
    strokes_[i].push_back(to);
    strokeEnds_.emplace(key(to), i);
  } else if (const auto start = strokeStarts_.find(key(to)); start != strokeStarts_.end()) {
    const std::size_t i = start->second;
    strokeStarts_.erase(start);
    strokes_[i].insert(strokes_[i].begin(), from);
    strokeStarts_.emplace(key(from), i);
  } else {
    strokes_.push_back({from, to});
    strokeEnds_.emplace(key(to), strokes_.size() - 1);
    strokeStarts_.emplace(key(from), strokes_.size() - 1);
  }
}

void TPaperCanvas::FlushLines() {
  if (target_)
    for (const std::vector<TPoint>& stroke : strokes_) target_->Polyline(stroke);
  strokes_.clear();
  strokeEnds_.clear();
  strokeStarts_.clear();
}

void TPaperCanvas::SetBrushColor(TColor color) {
  brush_ = color;
  if (target_) target_->SetBrushColor(color);
}

void TPaperCanvas::MoveTo(std::int32_t x, std::int32_t y) { position_ = {x, y}; }

void TPaperCanvas::LineTo(std::int32_t x, std::int32_t y) {
  Ink(position_.x, position_.y, style_.stroke / 2);
  Ink(x, y, style_.stroke / 2);
  // Held with the shift already applied, so lines meet by their points on the target.
  if (target_) HoldLine(Shifted(position_.x, position_.y), Shifted(x, y));
  position_ = {x, y};
}

void TPaperCanvas::Polygon(std::span<const TPoint> points) {
  // Comes before the check for a target, so that a measuring pass counts the outline too, with
  // half the stroke's width around each corner.
  for (const TPoint& p : points) Ink(p.x, p.y, style_.stroke / 2);
  if (!target_) return;
  std::vector<TPoint> shifted;
  shifted.reserve(points.size());
  for (const TPoint& p : points) shifted.push_back(Shifted(p.x, p.y));
  target_->Polygon(shifted);
}

void TPaperCanvas::Ellipse(const TRect& bounds) {
  Ink(bounds.left, bounds.top, style_.stroke / 2);
  Ink(bounds.right, bounds.bottom, style_.stroke / 2);
  if (target_) target_->Ellipse(Shifted(bounds));
}

void TPaperCanvas::FillRect(const TRect& rect) {
  Ink(rect.left, rect.top, 0);
  Ink(rect.right, rect.bottom, 0);
  if (target_) target_->FillRect(Shifted(rect));
}

void TPaperCanvas::BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) {
  TextInk(clip, x, y, text);
  if (target_) target_->BrushText(Shifted(clip), x + origin_.x, y + origin_.y, text);
}

void TPaperCanvas::BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) {
  Ink(rect.left, rect.top, 0);
  Ink(rect.right, rect.bottom, 0);
  if (target_) target_->BoxedText(Shifted(rect), x + origin_.x, y + origin_.y, text);
}
