/*
 * Draws terms in the paper style and judges the result mostly by its pixels. A term is parsed into
 * a grid, laid out as a picture with text measured by a Qt canvas, and rasterised at a chosen
 * number of pixels per unit, either whole or with only its text or only its strokes. The helpers
 * then count and bound the dark pixels, and the tests use them to check overlaps, gaps,
 * proportions and margins. The last test hands the same kind of drawing to the TikZ writer and
 * looks at the text that comes out.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "model/grid.h"
#include "drawing/paper_canvas.h"
#include "platform/paper_drawing.h"
#include "drawing/paper_picture.h"
#include "platform/qt_canvas.h"
#include "platform/tikz_canvas.h"

namespace {

// Passes on only the text, or only the strokes and fills, of a drawing, so
// that the two can be rasterised apart and laid over each other.
class TPartCanvas final : public TCanvas {
 public:
  enum class Part { kAll, kText, kStrokes };
  // Keeps a reference to the target, which must outlive this canvas.
  TPartCanvas(TCanvas& target, Part part) : target_(target), part_(part) {}

  // Fonts, colours, measurements and pen moves are passed on whichever part is wanted. The picture
  // thus gets the same measurements each time, and what is left over lands exactly where it does
  // in the full drawing.
  void SetFontName(std::string_view name) override { target_.SetFontName(name); }
  void SetFontSize(std::int32_t points) override { target_.SetFontSize(points); }
  void SetFontHeight(std::int32_t pixels) override { target_.SetFontHeight(pixels); }
  void SetFontColor(TColor color) override { target_.SetFontColor(color); }
  std::int32_t TextWidth(std::string_view text) override { return target_.TextWidth(text); }
  std::int32_t TextHeight(std::string_view text) override { return target_.TextHeight(text); }
  void SetPenColor(TColor color) override { target_.SetPenColor(color); }
  void SetBrushColor(TColor color) override { target_.SetBrushColor(color); }
  TColor BrushColor() const override { return target_.BrushColor(); }
  void MoveTo(std::int32_t x, std::int32_t y) override { target_.MoveTo(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) override {
    if (part_ != Part::kText) target_.LineTo(x, y);
  }
  void Polygon(std::span<const TPoint> points) override {
    if (part_ != Part::kText) target_.Polygon(points);
  }
  void Ellipse(const TRect& bounds) override {
    if (part_ != Part::kText) target_.Ellipse(bounds);
  }
  void FillRect(const TRect& rect) override {
    if (part_ != Part::kText) target_.FillRect(rect);
  }
  void BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) override {
    if (part_ != Part::kStrokes) target_.BrushText(clip, x, y, text);
  }
  // Boxed text counts wholly as text: whatever the target paints for its box is left out of the
  // strokes.
  void BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) override {
    if (part_ != Part::kStrokes) target_.BoxedText(rect, x, y, text);
  }

 private:
  TCanvas& target_;
  Part part_;
};

// A term in the paper style, rasterised at pixelsPerUnit (96 dpi).
struct TPaperRaster {
  // The grid is parsed before the picture is made from it. At 96 dpi a pixel is 72/96 = 0.75
  // points, so 60 pixels per unit are 45 points.
  TPaperRaster(const std::string& term, double pixelsPerUnit) {
    grid.Parse(term);
    picture = std::make_unique<TPaperPicture>(canvas, grid, nullptr);
    unitPoints = pixelsPerUnit * 0.75;
  }
  // The drawing has the full picture's size whichever part is asked for, so the images of two
  // parts can be compared pixel by pixel.
  QImage Image(TPartCanvas::Part part) const {
    const TPaperDrawing drawing{picture->Width(), picture->Height(), canvas.PaperStyle()->stroke,
                                [&](TCanvas& target) {
                                  TPartCanvas parted(target, part);
                                  picture->Draw(parted, {0, 0});
                                }};
    return PaperImage(drawing, unitPoints);
  }

  // The order of these members matters: the canvas is built on metrics, and the picture uses the
  // canvas and the grid, so each is made before what needs it and destroyed after it.
  TQtCanvas metrics;
  TPaperCanvas canvas{metrics};
  TGrid grid;
  std::unique_ptr<TPaperPicture> picture;
  double unitPoints;
};

// Lightness runs from 0 for black to 255 for white. A smoothed edge pixel of middle grey, about
// 127, counts as ink, while a faint one of 200 does not.
bool Inked(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() < 160; }

// Grows a rectangle by each inked pixel. An image without ink gives an empty one.
QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Inked(image, x, y)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

int InkedPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += Inked(image, x, y);
  return count;
}

// The row holding the most ink: the wire of a picture of one wire.
int BusiestRow(const QImage& image) {
  // Starting at -1 makes the first row the best so far even when it is blank. Of equally full rows
  // the topmost is kept.
  int best = 0, bestCount = -1;
  for (int y = 0; y < image.height(); ++y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) count += Inked(image, x, y);
    if (count > bestCount) {
      best = y;
      bestCount = count;
    }
  }
  return best;
}

}  // namespace

TEST(PaperStyle, LabelsAndAnnotationsLieOffEveryWire) {
  const char* terms[] = {
      "-.:f:.-",                      // a one-to-one atom between wires
      "-.[WWWWWWWWWWWW].-",           // a box whose label is long
      "-.-'annotated wire'.-",        // an annotation on a wire
      "-.:g:'note'.-",                // an annotated atom
      "-.[t]'on a box'.-",            // an annotated box
      "<.x'swap'.>",                  // an annotated crossing
  };
  for (const char* term : terms) {
    const TPaperRaster raster(term, 60);
    const QImage text = raster.Image(TPartCanvas::Part::kText);
    const QImage strokes = raster.Image(TPartCanvas::Part::kStrokes);
    ASSERT_EQ(text.size(), strokes.size());
    // Without this, a label that was never drawn would pass the overlap check below.
    ASSERT_GT(InkedPixels(text), 20) << term << ": its text was drawn";
    int both = 0;
    for (int y = 0; y < text.height(); ++y)
      for (int x = 0; x < text.width(); ++x) both += Inked(text, x, y) && Inked(strokes, x, y);
    EXPECT_EQ(both, 0) << term << ": text pixels that a wire, bar or bracket also covers";
  }
}

TEST(PaperStyle, WiresRunWithoutGapsAcrossColumnEdges) {
  // One wire cell and 40 more, joined by dots: 41 columns in a row.
  std::string term = "-";
  for (int i = 0; i < 40; ++i) term += ".-";
  for (const double scale : {12.0, 40.0, 97.0}) {
    const TPaperRaster raster(term, scale);
    const QImage image = raster.Image(TPartCanvas::Part::kAll);
    const int row = BusiestRow(image);
    const QRect ink = InkBounds(image);
    int gaps = 0;
    // Every pixel of the wire's row must be inked from the leftmost ink to the rightmost, so a
    // single light pixel at a column edge is found.
    for (int x = ink.left(); x <= ink.right(); ++x) gaps += !Inked(image, x, row);
    EXPECT_EQ(gaps, 0) << "at " << scale << " pixels per unit";
    // At 12 pixels per unit the wire must be at least 41 * 12 - 2 = 490 pixels wide; the two
    // pixels allow for rounding at its ends.
    EXPECT_GE(ink.width(), static_cast<int>(41 * scale) - 2) << "the wire spans all 41 columns";
  }
}

TEST(PaperStyle, ProportionsHoldAtEverySize) {
  const std::string term = "-.:f:.[box].<.x'a'.>";
  const TPaperRaster small(term, 30), large(term, 120);
  const QImage smallAll = small.Image(TPartCanvas::Part::kAll), largeAll = large.Image(TPartCanvas::Part::kAll);
  // 120 is four times 30. A rounding of one pixel in the small image becomes four in the
  // comparison, hence the tolerance.
  EXPECT_NEAR(largeAll.width(), 4.0 * smallAll.width(), 4);
  EXPECT_NEAR(largeAll.height(), 4.0 * smallAll.height(), 4);
  // Text and strokes grow alike: their ink keeps its share of the picture.
  for (const auto part : {TPartCanvas::Part::kText, TPartCanvas::Part::kStrokes}) {
    const double smallInk = InkedPixels(small.Image(part)), largeInk = InkedPixels(large.Image(part));
    // Ink is an area, so four times the scale gives 4 * 4 = 16 times the pixels. The 20 percent,
    // from 12.8 to 19.2, allows for edge pixels that count as whole or not at all.
    EXPECT_NEAR(largeInk / smallInk, 16.0, 16.0 * 0.2) << (part == TPartCanvas::Part::kText ? "text" : "strokes");
  }
  // A wire is as thick as the style's stroke at every size.
  for (const TPaperRaster* raster : {&small, &large}) {
    // Dividing by 0.75 turns points back into pixels per unit: 22.5 points give 30.
    const TPaperRaster wire("-", raster->unitPoints / 0.75);
    const QImage image = wire.Image(TPartCanvas::Part::kAll);
    // The stroke is given in layout units, kLayoutScale of them to one unit, so it is divided by
    // that and multiplied by the pixels per unit.
    const double stroke = wire.canvas.PaperStyle()->stroke * raster->unitPoints / 0.75 / kLayoutScale;
    EXPECT_NEAR(InkBounds(image).height(), stroke, 1.5) << raster->unitPoints / 0.75 << " pixels per unit";
  }
}

TEST(PaperStyle, AtomLabelsAreAsTallAsBoxLabels) {
  const TPaperRaster atom("-.:Hf:.-", 60), box("-.[Hf].-", 60);
  const int atomHeight = InkBounds(atom.Image(TPartCanvas::Part::kText)).height();
  const int boxHeight = InkBounds(box.Image(TPartCanvas::Part::kText)).height();
  // At 60 pixels per unit the label must be more than 15 pixels high.
  EXPECT_GT(boxHeight, 60 / 4) << "a label readable at one unit";
  EXPECT_GE(atomHeight, boxHeight);
}

TEST(PaperStyle, BoxesMakeRoomForTheirLabels) {
  for (const char* term : {"[WWWWWWWWWWWWWWWWWWWW]", "[i]", "[a much longer label than most]"}) {
    const TPaperRaster raster(term, 40);
    // The label is bounded in the text image alone, so the brackets cannot widen it. Its position
    // holds in the stroke image as well, because both have the same size.
    const QRect label = InkBounds(raster.Image(TPartCanvas::Part::kText));
    const QImage strokes = raster.Image(TPartCanvas::Part::kStrokes);
    // Along the label's middle row, the brackets stand clear of it on both sides.
    const int row = label.center().y();
    int before = 0, within = 0, after = 0;
    for (int x = 0; x < strokes.width(); ++x) {
      // Inked stroke pixels of the row are sorted by the side of the label they lie on; the
      // label's first and last columns count as within.
      if (!Inked(strokes, x, row)) continue;
      if (x < label.left())
        ++before;
      else if (x <= label.right())
        ++within;
      else
        ++after;
    }
    EXPECT_GT(before, 0) << term << ": an opening bracket before the label";
    EXPECT_EQ(within, 0) << term << ": nothing drawn across the label";
    EXPECT_GT(after, 0) << term << ": a closing bracket after the label";
  }
}

TEST(PaperStyle, PicturesAreCroppedToTheirInk) {
  const TPaperRaster raster("-", 100);
  const QImage image = raster.Image(TPartCanvas::Part::kAll);
  const QRect ink = InkBounds(image);
  // The margin is in layout units too; 100 is the pixels per unit of this raster.
  const double margin = raster.canvas.PaperStyle()->margin * 100.0 / kLayoutScale;
  EXPECT_NEAR(ink.top(), margin, 2);
  // bottom() is the last inked row itself, so an image 50 rows high with its last ink in row 44
  // has 50 - 1 - 44 = 5 empty rows below.
  EXPECT_NEAR(image.height() - 1 - ink.bottom(), margin, 2);
  EXPECT_NEAR(ink.left(), margin, 2);
}

TEST(PaperStyle, TikzIsInLayoutUnitsWithTextAtTheDocumentsSizes) {
  const TPaperRaster raster("-.:f:'note'.-", 100);
  // Built here rather than through Image, because the TikZ writer takes the drawing unfiltered and
  // also needs the picture's axis for the baseline.
  const TPaperDrawing drawing{raster.picture->Width(), raster.picture->Height(), raster.canvas.PaperStyle()->stroke,
                              [&](TCanvas& target) { raster.picture->Draw(target, {0, 0}); }, raster.picture->Axis()};
  const std::string tikz = PaperTikz(drawing, *raster.canvas.PaperStyle());
  // Searching backwards from position 0 can match only at the very start, so this checks what the
  // text begins with.
  EXPECT_EQ(tikz.rfind("\\begin{tikzpicture}[vantik,", 0), 0u) << tikz;
  // The atom's label and the annotation are set in relative TeX sizes, so the document that
  // includes the picture decides how large they are.
  EXPECT_NE(tikz.find("{\\small{f}}"), std::string::npos) << tikz;
  EXPECT_NE(tikz.find("{\\scriptsize{note}}"), std::string::npos) << tikz;
  EXPECT_NE(tikz.find("rectangle (" + LayoutUnits(raster.picture->Width()) + "," +
                      LayoutUnits(raster.picture->Height()) + ")"),
            std::string::npos)
      << tikz;
  // The baseline lies on the wire, lowered by TeX's math axis.
  EXPECT_NE(tikz.find("[vantik,baseline=" + PaperBaseline(raster.picture->Axis()) + "]"), std::string::npos)
      << tikz;
  EXPECT_EQ(tikz.find("rgb,255"), std::string::npos) << "every colour by its name";
}
