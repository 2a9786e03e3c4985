#include "platform/tikz_canvas.h"

#include <QFontInfo>

#include <cstdio>

#include "print/tex_escape.h"

namespace {

std::string Colour(TColor c) {
  char text[64];
  std::snprintf(text, sizeof text, "{rgb,255:red,%d;green,%d;blue,%d}", c.red, c.green, c.blue);
  return text;
}

std::string Points(double pixels) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fpt", pixels * 0.75);
  return text;
}

std::string BigPoints(double points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", points);
  return text;
}

}  // namespace

TTikzCanvas::TTikzCanvas(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}

TTikzCanvas::TTikzCanvas(std::int32_t width, std::int32_t height, TTikzPaper paper)
    : width_(width), height_(height), paper_(paper) {}

std::string TTikzCanvas::Point(std::int32_t x, std::int32_t y) const {
  char text[64];
  if (paper_) {
    std::snprintf(text, sizeof text, "(%.2f,%.2f)", x * paper_->pointsPerPixel, y * paper_->pointsPerPixel);
    return text;
  }
  std::snprintf(text, sizeof text, "(%d,%d)", static_cast<int>(x), static_cast<int>(y));
  return text;
}

std::string TTikzCanvas::Rectangle(const TRect& r) const {
  return Point(r.left, r.top) + " rectangle " + Point(r.right, r.bottom);
}

// A length in pixels as TeX takes it.
std::string TTikzCanvas::Length(double pixels) const {
  return paper_ ? BigPoints(pixels * paper_->pointsPerPixel) + "bp" : Points(pixels);
}

std::string TTikzCanvas::Picture() {
  FlushPath();
  if (paper_)
    return "% Needs \\usepackage{tikz} and \\usepackage[T1]{fontenc}.\n"
           "\\begin{tikzpicture}[x=1bp,y=-1bp,line width=" +
           Length(paper_->lineWidth) + ",line cap=rect,line join=miter]\n\\path[use as bounding box] " +
           Rectangle({0, 0, width_, height_}) + ";\n" + body_ + "\\end{tikzpicture}\n";
  return "% Needs \\usepackage{tikz} and \\usepackage[T1]{fontenc}.\n"
         "\\begin{tikzpicture}[x=0.75pt,y=-0.75pt,line width=0.75pt,line cap=rect]\n"
         "\\path[use as bounding box] " +
         Rectangle({0, 0, width_, height_}) + ";\n" + body_ + "\\end{tikzpicture}\n";
}

void TTikzCanvas::FlushPath() {
  if (path_.size() < 2) {
    path_.clear();
    return;
  }
  body_ += "\\draw[color=" + Colour(pen_) + "] ";
  for (std::size_t i = 0; i < path_.size(); ++i) body_ += (i ? " -- " : "") + Point(path_[i].x, path_[i].y);
  body_ += ";\n";
  path_.clear();
}

void TTikzCanvas::SetPenColor(TColor color) {
  if (color != pen_) FlushPath();
  pen_ = color;
}

void TTikzCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  FlushPath();
  position_ = {x, y};
}

void TTikzCanvas::LineTo(std::int32_t x, std::int32_t y) {
  if (path_.empty()) path_.push_back(position_);
  path_.push_back({x, y});
  position_ = {x, y};
}

void TTikzCanvas::Polygon(std::span<const TPoint> points) {
  FlushPath();
  if (points.empty()) return;
  body_ += "\\filldraw[draw=" + Colour(pen_) + ",fill=" + Colour(brush_) + "] ";
  for (const TPoint& p : points) body_ += Point(p.x, p.y) + " -- ";
  body_ += "cycle;\n";
}

void TTikzCanvas::Ellipse(const TRect& b) {
  FlushPath();
  const double k = paper_ ? paper_->pointsPerPixel : 1;
  char shape[160];
  std::snprintf(shape, sizeof shape, "(%g,%g) ellipse [x radius=%g,y radius=%g]", k * (b.left + b.right) / 2.0,
                k * (b.top + b.bottom) / 2.0, k * (b.right - b.left) / 2.0, k * (b.bottom - b.top) / 2.0);
  body_ += "\\filldraw[draw=" + Colour(pen_) + ",fill=" + Colour(brush_) + "] " + shape + ";\n";
}

void TTikzCanvas::FillRect(const TRect& rect) {
  FlushPath();
  body_ += "\\fill[color=" + Colour(brush_) + "] " + Rectangle(rect) + ";\n";
}

// A node whose box is the font's cell (ascent above the baseline, descent
// below), its top-left corner at (x, y), clipped to clip.
void TTikzCanvas::Text(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text, TColor color) {
  FlushPath();
  const QFont font = metrics_.CurrentFont();
  const QFontMetrics& metrics = metrics_.CurrentMetrics();
  if (paper_) {
    // Paper text is never cut, but TeX's roman runs wider than the font it
    // was measured in: what would overflow its measured width shrinks to it.
    (void)clip;
    const double size = font.pixelSize();
    const std::string width = Length(metrics_.TextWidth(text));
    body_ += "\\node[anchor=north,inner sep=0pt,outer sep=0pt,text=" + Colour(color) + ",text height=" +
             Length(metrics.ascent()) + ",text depth=" + Length(metrics.descent()) + ",font=\\fontsize{" +
             Length(size) + "}{" + Length(size * 1.2) + "}\\selectfont] at " +
             Point(x + metrics_.TextWidth(text) / 2, y) + " {\\setbox0\\hbox{" + TexEscape(text) + "}\\ifdim\\wd0>" +
             width + "\\resizebox{" + width + "}{!}{\\box0}\\else\\box0\\fi};\n";
    return;
  }
  const std::string family =
      QFontInfo(font).family().contains(QStringLiteral("Sans")) || font.family() == QStringLiteral("Arial")
          ? "phv"
          : "ptm";
  const double size = font.pixelSize();
  body_ += "\\begin{scope}\\clip " + Rectangle(clip) + ";\n";
  body_ += "\\node[anchor=north west,inner sep=0pt,outer sep=0pt,text=" + Colour(color) +
           ",text height=" + Points(metrics.ascent()) + ",text depth=" + Points(metrics.descent()) +
           ",font=\\fontfamily{" + family + "}\\fontsize{" + Points(size) + "}{" + Points(size * 1.2) +
           "}\\selectfont] at " + Point(x, y) + " {" + TexEscape(text) + "};\n";
  body_ += "\\end{scope}\n";
}

void TTikzCanvas::BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) {
  if (!text.empty()) Text(clip, x, y, text, brush_);
}

void TTikzCanvas::BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) {
  FillRect(rect);
  if (!text.empty()) Text(rect, x, y, text, fontColor_);
}
