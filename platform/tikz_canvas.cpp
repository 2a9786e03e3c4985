/*
 * Turns drawing calls into TikZ text that gathers in body_ until Picture() wraps it in an
 * environment. Lines collect in path_ and are written as one \draw, so whatever writes to body_
 * flushes the path first and the output keeps the order of drawing, later shapes covering earlier
 * ones. With paper_ set, shapes are written in layout units and lean on the colours and styles
 * that PaperTikzStyles defines, which the document must therefore contain. Without it, coordinates
 * are pixels and colours are spelled out in place.
 */
#include "platform/tikz_canvas.h"

#include <QFontInfo>

#include <cmath>
#include <cstdio>

#include "print/tex_escape.h"

namespace {

std::string Colour(TColor c) {
  char text[64];
  std::snprintf(text, sizeof text, "{rgb,255:red,%d;green,%d;blue,%d}", c.red, c.green, c.blue);
  return text;
}

// One pixel is 0.75 pt, so 16 pixels become "12.00pt".
std::string Points(double pixels) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fpt", pixels * 0.75);
  return text;
}

// The named colours of paper pictures, by style.
struct TNamedColour {
  // One table serves both ways: PaperTikzStyles defines each name from its member, and PaperColour
  // looks a colour up to find its name.
  const char* name;
  TColor TPaperStyle::*colour;
};
constexpr TNamedColour kPaperColours[] = {
    {"vantikshade", &TPaperStyle::shade},
    {"vantikhatch", &TPaperStyle::hatch},
};

std::string Rgb(TColor c) {
  char text[32];
  std::snprintf(text, sizeof text, "{RGB}{%d,%d,%d}", c.red, c.green, c.blue);
  return text;
}

// Big points per layout unit in a 10 pt document, and the em that is.
constexpr double kUnitPoints = 14;
// This is kUnitPoints over the 10 pt em, 14 / 10, so the two change together.
constexpr double kUnitEms = 1.4;
// TeX's math axis over the baseline in Latin Modern's (and Computer
// Modern's) mathematics: where the bars of "=" are centred.
constexpr double kMathAxisEms = 0.25;

struct TSizeCommand {
  double points;
  const char* command;
};
// LaTeX's sizes in a 10 pt document.
constexpr TSizeCommand kSizeCommands[] = {
    {5, "\\tiny"}, {7, "\\scriptsize"}, {8, "\\footnotesize"}, {9, "\\small"}, {10, "\\normalsize"},
    {12, "\\large"}, {14.4, "\\Large"},
};

}  // namespace

// The three decimals are always written, so stripping zeros stops at the point at the latest and
// cannot eat into the whole part: "1.500" becomes "1.5", and "10.000" becomes "10." and then "10".
// A tiny negative length rounds to "-0.000", ends as "-0" and is returned as "0".
std::string LayoutUnits(double pixels) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", pixels / kLayoutScale);
  std::string number = text;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

// The value is negative because the picture's top is at 0 and the baseline lies below it. An axis
// one layout unit down (axis equal to kLayoutScale) gives -(1.4 + 0.25), written "-1.65em".
std::string PaperBaseline(std::int32_t axis) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4gem", -(kUnitEms * axis / kLayoutScale + kMathAxisEms));
  return text;
}

// Picks the nearest size in the table. One layout unit is 14 pt, which is 0.4 from \Large and 2
// from \large, so it becomes \Large. The comparison is strict, so a tie keeps the smaller size (6
// pt gives \tiny), and anything beyond the table's ends takes the end's command.
std::string TexSizeCommand(std::int32_t emPixels) {
  const double points = static_cast<double>(emPixels) / kLayoutScale * kUnitPoints;
  const TSizeCommand* best = &kSizeCommands[0];
  for (const TSizeCommand& size : kSizeCommands)
    if (std::abs(size.points - points) < std::abs(best->points - points)) best = &size;
  return best->command;
}

std::string PaperTikzStyles(const TPaperStyle& style) {
  std::string styles = "% The pictures' colours and styles: change them here for every picture.\n";
  styles += "\\definecolor{vantikink}{RGB}{0,0,0}\n";
  for (const TNamedColour& named : kPaperColours)
    styles += std::string("\\definecolor{") + named.name + "}" + Rgb(style.*named.colour) + "\n";
  // Everything is in ems, so pictures and their strokes grow with the font around them. The
  // negative y unit makes y grow downwards, as the canvas's coordinates do. The stroke is in paper
  // pixels and is divided by kLayoutScale to become layout units before it becomes ems.
  char unit[96];
  std::snprintf(unit, sizeof unit, "x=%gem,y=-%gem,line width=%.4gem", kUnitEms, kUnitEms,
                kUnitEms * style.stroke / kLayoutScale);
  return styles + "\\tikzset{\n"
                  "  vantik/.style={" + unit + ",line cap=rect,line join=miter},\n"
                  "  vantik wire/.style={draw=vantikink},\n"
                  "  vantik solid/.style={draw=vantikink,fill=vantikink},\n"
                  "  vantik dot/.style={draw=vantikink,fill=vantikink},\n"
                  "  vantik shade/.style={fill=vantikshade},\n"
                  "  vantik hatch/.style={draw=vantikhatch},\n"
                  "  vantik text/.style={anchor=base,inner sep=0pt,outer sep=0pt,text=vantikink},\n"
                  "}\n";
}

TTikzCanvas::TTikzCanvas(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}

TTikzCanvas::TTikzCanvas(std::int32_t width, std::int32_t height, TTikzPaper paper)
    : width_(width), height_(height), paper_(paper) {}

std::string TTikzCanvas::Point(std::int32_t x, std::int32_t y) const {
  char text[64];
  if (paper_) return std::string("(").append(LayoutUnits(x)).append(",").append(LayoutUnits(y)).append(")");
  std::snprintf(text, sizeof text, "(%d,%d)", static_cast<int>(x), static_cast<int>(y));
  return text;
}

std::string TTikzCanvas::Rectangle(const TRect& r) const {
  return Point(r.left, r.top) + " rectangle " + Point(r.right, r.bottom);
}

// A length in pixels as TeX takes it.
std::string TTikzCanvas::Length(double pixels) const { return Points(pixels); }

// A colour by its style's name, where it has one.
std::string TTikzCanvas::PaperColour(TColor c) const {
  // Black is tested before the table, so a style whose shade or hatch is black too still gets
  // vantikink for it.
  if (c == kBlack) return "vantikink";
  for (const TNamedColour& named : kPaperColours)
    if (paper_->style->*named.colour == c) return named.name;
  return Colour(c);
}

std::string TTikzCanvas::PaperPicture() {
  // The bounding box is a path of its own, so the picture keeps its full size even where nothing
  // is drawn near its edges.
  return "\\begin{tikzpicture}[vantik,baseline=" + PaperBaseline(paper_->axis) +
         "]\n\\path[use as bounding box] " + Rectangle({0, 0, width_, height_}) + ";\n" + body_ +
         "\\end{tikzpicture}\n";
}

std::string TTikzCanvas::Picture() {
  // The last chain of lines is still in path_ and would be missing without this. body_ is kept, so
  // drawing may go on and a later call returns the whole picture again.
  FlushPath();
  if (paper_) return PaperPicture();
  return "% Needs \\usepackage{tikz} and \\usepackage[T1]{fontenc}.\n"
         "\\begin{tikzpicture}[x=0.75pt,y=-0.75pt,line width=0.75pt,line cap=rect]\n"
         "\\path[use as bounding box] " +
         Rectangle({0, 0, width_, height_}) + ";\n" + body_ + "\\end{tikzpicture}\n";
}

// Writes the open chain with the pen as it is now. position_ is left alone, so a LineTo after a
// flush goes on from the last point.
void TTikzCanvas::FlushPath() {
  if (path_.size() < 2) {
    path_.clear();
    return;
  }
  if (!paper_)
    body_ += "\\draw[color=" + Colour(pen_) + "] ";
  else if (pen_ == kBlack)
    body_ += "\\draw[vantik wire] ";
  else if (pen_ == paper_->style->hatch)
    body_ += "\\draw[vantik hatch] ";
  else
    body_ += "\\draw[draw=" + PaperColour(pen_) + "] ";
  for (std::size_t i = 0; i < path_.size(); ++i) body_ += (i ? " -- " : "") + Point(path_[i].x, path_[i].y);
  body_ += ";\n";
  path_.clear();
}

void TTikzCanvas::SetPenColor(TColor color) {
  // The chain must be written in its old colour before pen_ changes. Setting the same colour again
  // leaves the chain unbroken.
  if (color != pen_) FlushPath();
  pen_ = color;
}

void TTikzCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  // Without the flush the next LineTo would join the old chain to the new start.
  FlushPath();
  position_ = {x, y};
}

void TTikzCanvas::LineTo(std::int32_t x, std::int32_t y) {
  // The first line of a chain brings its start along: MoveTo(0, 0), LineTo(10, 0), LineTo(10, 5)
  // is written as (0,0) -- (10,0) -- (10,5).
  if (path_.empty()) path_.push_back(position_);
  path_.push_back({x, y});
  position_ = {x, y};
}

void TTikzCanvas::Polygon(std::span<const TPoint> points) {
  FlushPath();
  if (points.empty()) return;
  if (!paper_)
    body_ += "\\filldraw[draw=" + Colour(pen_) + ",fill=" + Colour(brush_) + "] ";
  else if (pen_ == kBlack && brush_ == kBlack)
    body_ += "\\filldraw[vantik solid] ";
  else if (brush_ == paper_->style->shade)
    body_ += "\\fill[vantik shade] ";
  else
    body_ += "\\filldraw[draw=" + PaperColour(pen_) + ",fill=" + PaperColour(brush_) + "] ";
  // Each point is followed by " -- ", the last one included, so that "cycle" closes the outline
  // with a proper join.
  for (const TPoint& p : points) body_ += Point(p.x, p.y) + " -- ";
  body_ += "cycle;\n";
}

void TTikzCanvas::Ellipse(const TRect& b) {
  FlushPath();
  if (paper_) {
    const std::string style = pen_ == kBlack && brush_ == kBlack
                                  ? "vantik dot"
                                  : "draw=" + PaperColour(pen_) + ",fill=" + PaperColour(brush_);
    body_ += "\\filldraw[" + style + "] " + Point((b.left + b.right) / 2, (b.top + b.bottom) / 2) +
             " ellipse [x radius=" + LayoutUnits((b.right - b.left) / 2.0) +
             ",y radius=" + LayoutUnits((b.bottom - b.top) / 2.0) + "];\n";
    return;
  }
  // Dividing by 2.0 keeps half pixels: bounds from 0 to 5 give centre 2.5 and radius 2.5.
  char shape[160];
  std::snprintf(shape, sizeof shape, "(%g,%g) ellipse [x radius=%g,y radius=%g]", (b.left + b.right) / 2.0,
                (b.top + b.bottom) / 2.0, (b.right - b.left) / 2.0, (b.bottom - b.top) / 2.0);
  body_ += "\\filldraw[draw=" + Colour(pen_) + ",fill=" + Colour(brush_) + "] " + shape + ";\n";
}

void TTikzCanvas::FillRect(const TRect& rect) {
  FlushPath();
  body_ += "\\fill[color=" + (paper_ ? PaperColour(brush_) : Colour(brush_)) + "] " + Rectangle(rect) + ";\n";
}

// A node whose box is the font's cell (ascent above the baseline, descent
// below), its top-left corner at (x, y), clipped to clip.
void TTikzCanvas::Text(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text, TColor color) {
  FlushPath();
  if (paper_) {
    PaperText(x, y, text, color);
    return;
  }
  const QFont font = metrics_.CurrentFont();
  const QFontMetrics& metrics = metrics_.CurrentMetrics();
  // QFontInfo tells the family really used, which may differ from the one asked for, so both names
  // are looked at.
  const std::string family =
      QFontInfo(font).family().contains(QStringLiteral("Sans")) || font.family() == QStringLiteral("Arial")
          ? "phv"
          : "ptm";
  const double size = font.pixelSize();
  // The scope ends the clip after this one node; otherwise it would cut everything drawn later.
  body_ += "\\begin{scope}\\clip " + Rectangle(clip) + ";\n";
  body_ += "\\node[anchor=north west,inner sep=0pt,outer sep=0pt,text=" + Colour(color) +
           ",text height=" + Points(metrics.ascent()) + ",text depth=" + Points(metrics.descent()) +
           ",font=\\fontfamily{" + family + "}\\fontsize{" + Points(size) + "}{" + Points(size * 1.2) +
           "}\\selectfont] at " + Point(x, y) + " {" + TexEscape(text) + "};\n";
  body_ += "\\end{scope}\n";
}

// Paper text is set in the document's font at the size command of its em,
// on the baseline the measuring font gives it, centred on its measured width.
void TTikzCanvas::PaperText(std::int32_t x, std::int32_t y, std::string_view text, TColor color) {
  const std::int32_t em = metrics_.CurrentFont().pixelSize();
  // The style "vantik text" already sets black, so only other colours are written out.
  const std::string colour = color == kBlack ? "" : ",text=" + PaperColour(color);
  // The node is anchored at the middle of its baseline, so when the document's font is wider or
  // narrower than the measuring one, the difference spreads evenly to both sides. Text at x = 10
  // measured 8 wide is centred at 14.
  body_ += "\\node[vantik text" + colour + "] at " +
           Point(x + metrics_.TextWidth(text) / 2, y + metrics_.CurrentMetrics().ascent()) + " {" +
           TexSizeCommand(em) + "{" + TexEscape(text, paper_->engine) + "}};\n";
}

void TTikzCanvas::BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) {
  if (!text.empty()) Text(clip, x, y, text, brush_);
}

void TTikzCanvas::BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) {
  // The box is filled even when there is no text, and filled first so that the text lies on top.
  FillRect(rect);
  if (!text.empty()) Text(rect, x, y, text, fontColor_);
}
