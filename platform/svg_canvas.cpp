/*
 * Writes a drawing as SVG text straight into a byte sink, element by element as the calls come.
 * The constructor writes the header and opens an outer group, Place opens an inner one that maps
 * canvas pixels to points, and Finish closes both; drawing belongs between Place and Finish. After
 * a failed write nothing more is sent, and Finish reports the failure. Baselines and font sizes
 * come from metrics_.
 */
#include "platform/svg_canvas.h"

#include <cstdio>
#include <optional>

#include "model/utf8.h"
#include "print/dropped_characters.h"

namespace {

std::string Hex(TColor c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
  return text;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// Text as XML character data or an attribute's value, which cannot hold
// control characters.
std::string XmlText(std::string_view given) {
  const std::string text = WithoutControlCharacters(given);
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<TUtf8Char> decoded = DecodeUtf8At(text, i);
    if (!decoded) {
      out += "\xef\xbf\xbd";  // U+FFFD
      // Just one byte is passed over, so decoding picks up at the next: a stray FF between a and b
      // costs neither letter.
      ++i;
      continue;
    }
    const char32_t c = decoded->codePoint;
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out.append(text, i, decoded->length);
    i += decoded->length;
  }
  return out;
}

}  // namespace

TSvgCanvas::TSvgCanvas(TByteSink& out, double widthPoints, double heightPoints, double lineWidth,
                       const std::string& title, const std::string& description)
    : out_(out), lineWidth_(lineWidth) {
  const std::string width = Number(widthPoints), height = Number(heightPoints);
  // The view box repeats the size in points as plain numbers, which makes one unit of the outer
  // group one point.
  Out("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" + width + "pt\" height=\"" + height +
      "pt\" viewBox=\"0 0 " + width + " " + height +
      "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n<title>" + XmlText(title) +
      "</title>\n<desc>" + XmlText(description) +
      "</desc>\n<g fill=\"none\" stroke=\"#000000\" stroke-linecap=\"square\" stroke-linejoin=\"miter\">\n");
}

void TSvgCanvas::Out(std::string_view text) {
  if (ok_) ok_ = out_.Write(text);
}

bool TSvgCanvas::Finish() {
  if (placed_) Out("</g>\n");
  placed_ = false;
  Out("</g>\n</svg>\n");
  return ok_;
}

void TSvgCanvas::Place(double x, double y, double pointsPerPixel) {
  // The last group is closed first, so transforms do not add up. Pixel 40 with x 10 and a scale of
  // 0.5 lands at 30; the stroke width is scaled along with it.
  if (placed_) Out("</g>\n");
  placed_ = true;
  const std::string k = Number(pointsPerPixel);
  Out("<g transform=\"matrix(" + k + ",0,0," + k + "," + Number(x) + "," + Number(y) + ")\" stroke-width=\"" +
      Number(lineWidth_) + "\">\n");
}

std::string TSvgCanvas::Points(std::span<const TPoint> points) const {
  std::string text;
  for (const TPoint& p : points) {
    if (!text.empty()) text += ' ';
    text.append(std::to_string(p.x)).append(",").append(std::to_string(p.y));
  }
  return text;
}

void TSvgCanvas::LineTo(std::int32_t x, std::int32_t y) {
  // The start is copied here, before Polyline overwrites position_.
  const TPoint line[] = {position_, {x, y}};
  Polyline(line);
}

void TSvgCanvas::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  position_ = points.back();
  if (points.size() < 2) return;
  // A black stroke and the lack of a fill are inherited from the outer group, so just other pen
  // colours are written.
  Out("<polyline points=\"" + Points(points) + "\"" + (pen_ == kBlack ? "" : " stroke=\"" + Hex(pen_) + "\"") + "/>\n");
}

void TSvgCanvas::Polygon(std::span<const TPoint> points) {
  if (points.empty()) return;
  Out("<polygon points=\"" + Points(points) + "\" fill=\"" + Hex(brush_) + "\" stroke=\"" + Hex(pen_) + "\"/>\n");
}

void TSvgCanvas::Ellipse(const TRect& b) {
  // Halving as doubles keeps odd sizes exact: 0 to 5 gives a centre and a radius of 2.5.
  Out("<ellipse cx=\"" + Number((b.left + b.right) / 2.0) + "\" cy=\"" + Number((b.top + b.bottom) / 2.0) + "\" rx=\"" +
      Number((b.right - b.left) / 2.0) + "\" ry=\"" + Number((b.bottom - b.top) / 2.0) + "\" fill=\"" + Hex(brush_) +
      "\" stroke=\"" + Hex(pen_) + "\"/>\n");
}

void TSvgCanvas::FillRect(const TRect& r) {
  // Without the stroke set to none, the box would inherit the outer group's black outline.
  Out("<rect x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) + "\" width=\"" +
      std::to_string(r.Width()) + "\" height=\"" + std::to_string(r.Height()) + "\" fill=\"" + Hex(brush_) +
      "\" stroke=\"none\"/>\n");
}

// On the baseline the font's ascent gives, from the cell's top at y.
void TSvgCanvas::Text(std::int32_t x, std::int32_t y, std::string_view text, TColor color) {
  const std::string kept = XmlText(text);
  // Text of nothing but control characters ends up empty and writes no element.
  if (kept.empty()) return;
  // The font size is in pixels, which the group's scale turns into points; preserve keeps leading
  // and repeated spaces.
  Out("<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + metrics_.TextAscent(text)) +
      "\" font-family=\"'" + XmlText(metrics_.CurrentFont().family().toStdString()) + "', serif\" font-size=\"" +
      std::to_string(metrics_.CurrentFont().pixelSize()) + "\" fill=\"" + Hex(color) +
      "\" stroke=\"none\" xml:space=\"preserve\">" + kept + "</text>\n");
}

void TSvgCanvas::BrushText(const TRect&, std::int32_t x, std::int32_t y, std::string_view text) {
  if (!text.empty()) Text(x, y, text, brush_);
}

void TSvgCanvas::BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) {
  // Later elements lie on top in SVG, so the box has to come before its text.
  FillRect(rect);
  if (!text.empty()) Text(x, y, text, fontColor_);
}
