/*
 * Checks the Qt canvas by drawing on white images and reading the pixels back, and by looking for
 * label text in the SVG and PDF it produces. Fonts can be measured without a painter, but drawing
 * goes to the one given to SetPainter. The drawing tests therefore attach a painter first, and end
 * it before they examine the output.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <optional>

#include "drawing/term_layout.h"
#include "model/grid.h"
#include "platform/qt_canvas.h"

namespace {

// The default of 3780 dots per metre is 96 dpi (3780 * 0.0254 = 96.01), so fonts sized in points
// come out as on the screen.
QImage Blank(int width, int height, int dotsPerMeter = 3780) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  return image;
}

// The threshold leaves out the faint edge pixels of antialiasing, while saturated colours still
// count: pure red has a lightness of about 127.
bool Inked(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() < 200; }

// The rectangle of pixels that are not (nearly) white; null when none is.
QRect InkBounds(const QImage& image) {
  // Uniting a null rectangle with another gives the other, so the first inked pixel sets the
  // bounds without a special case.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Inked(image, x, y)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

}  // namespace

TEST(QtCanvas, FontsByNameInPointsOfTheDevice) {
  TQtCanvas screen;
  // 7 * 96 / 72 is 9.33, hence 9 pixels.
  screen.SetFont("Times New Roman", 7);
  EXPECT_EQ(screen.CurrentFont().pixelSize(), 9) << "7 points at 96 dpi, rounded";
  // QFontInfo names the font that was really matched, not the one asked for, so this depends on
  // the fonts installed.
  EXPECT_EQ(QFontInfo(screen.CurrentFont()).family(), QStringLiteral("Liberation Serif"));
  screen.SetFont("Arial", 14);
  EXPECT_EQ(QFontInfo(screen.CurrentFont()).family(), QStringLiteral("Liberation Sans"));

  const QImage printer = Blank(4, 4, 23622);  // 600 dpi
  TQtCanvas onPrinter(&printer);
  onPrinter.SetFont("Times New Roman", 7);
  // The resolution comes from the image: 7 * 600 / 72 is 58.33, hence 58 pixels.
  EXPECT_EQ(onPrinter.CurrentFont().pixelSize(), 58);
  EXPECT_GE(onPrinter.TextHeight("W"), 58) << "so a label is four layout units tall on the printer";
}

TEST(QtCanvas, NegativeHeightsAreCharacterHeightsPositiveOnesCellHeights) {
  TQtCanvas canvas;
  canvas.SetFont("Times New Roman", 7);
  canvas.SetFontHeight(-20);
  EXPECT_EQ(canvas.CurrentFont().pixelSize(), 20);
  EXPECT_GT(canvas.TextHeight("x"), 20) << "the cell is taller than the characters";
  for (const int cellHeight : {15, 30, 45}) {
    canvas.SetFontHeight(cellHeight);
    // Pixel sizes are whole numbers, so a cell height cannot always be met exactly.
    EXPECT_NEAR(canvas.TextHeight("x"), cellHeight, 1) << cellHeight;
  }
  EXPECT_EQ(canvas.CurrentFont().family(), QStringLiteral("Times New Roman")) << "the name stays";
  // Qt takes only pixel sizes above zero, so a height of 0 has to become 1.
  canvas.SetFontHeight(0);
  EXPECT_EQ(canvas.CurrentFont().pixelSize(), 1) << "zero-height text still has a font";
}

TEST(QtCanvas, TextTakesTheBrushColourWithItsTopLeftCornerAtThePoint) {
  QImage image = Blank(80, 40);
  QPainter painter(&image);
  TQtCanvas canvas;
  canvas.SetPainter(&painter);
  canvas.SetFontName("Times New Roman");
  canvas.SetFontHeight(-20);
  canvas.SetPenColor(kBlack);
  canvas.SetBrushColor({255, 0, 0});
  canvas.BrushText({0, 0, 80, 40}, 10, 10, "H");
  const int ascent = canvas.CurrentMetrics().ascent();
  const int capHeight = canvas.CurrentMetrics().capHeight();
  painter.end();

  const QRect ink = InkBounds(image);
  ASSERT_FALSE(ink.isNull());
  // The point is the top of the text's cell, so the baseline lies at 10 + ascent and a capital H
  // begins its cap height above that.
  EXPECT_NEAR(ink.top(), 10 + ascent - capHeight, 1);
  EXPECT_NEAR(ink.left(), 10, 2);
  // One pixel in from the left edge, to land in the stem of the H and not on its blended border.
  const QColor middle = image.pixelColor(ink.left() + 1, ink.center().y());
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.green(), 100) << "drawn in the brush colour, not the pen's";
}

TEST(QtCanvas, TextIsClippedToItsRectangleAndTheClipIsGivenBack) {
  QImage image = Blank(80, 40);
  QPainter painter(&image);
  TQtCanvas canvas;
  canvas.SetPainter(&painter);
  canvas.SetFontName("Times New Roman");
  canvas.SetFontHeight(-24);
  canvas.SetBrushColor(kBlack);
  // Three capitals of this size are far wider than the 12 pixels left between x 4 and the edge at
  // 16, so the text must be cut.
  canvas.BrushText({0, 0, 16, 40}, 4, 4, "WWW");
  canvas.MoveTo(0, 38);
  // The line runs far beyond the text's rectangle and shows at x 40 only if the clip was removed;
  // the scan for stray ink stops at y 36 to stay clear of it.
  canvas.LineTo(79, 38);
  painter.end();
  for (int x = 16; x < 80; ++x)
    for (int y = 0; y < 36; ++y) ASSERT_FALSE(Inked(image, x, y)) << x << "," << y;
  EXPECT_TRUE(Inked(image, 40, 38)) << "later drawing is not clipped";
}

TEST(QtCanvas, TextThatFitsIsDrawnAsThroughItsClip) {
  // The old way every label went: clipped, with the painter saved and
  // given back around it.
  auto clipped = [](QPainter& painter, TQtCanvas& metrics, const QRect& clip, int x, int y, const QString& text) {
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setFont(metrics.CurrentFont());
    painter.setPen(Qt::black);
    // QPainter places text by its baseline while BrushText takes the top left corner, so the
    // ascent is added.
    painter.drawText(QPointF(x, y + metrics.CurrentMetrics().ascent()), text);
    painter.restore();
  };
  const struct {
    const char* font;
    int height;
    const char* text;
    QRect clip;
  } cases[] = {
      {"Times New Roman", -24, "WfjQ", {0, 0, 120, 60}},
      {"Times New Roman", -9, "f", {3, 3, 20, 20}},
      {"Arial", 30, "g'y_", {0, 0, 70, 50}},
      {"Times New Roman", -24, "WWW", {0, 0, 16, 40}},  // overflows: clipped either way
      {"Arial", -14, "", {0, 0, 30, 30}},
  };
  for (const auto& c : cases) {
    // Both images get the same two lines and differ only in how the text between them is drawn.
    QImage viaCanvas = Blank(140, 70), reference = Blank(140, 70);
    {
      QPainter painter(&viaCanvas);
      TQtCanvas canvas;
      canvas.SetPainter(&painter);
      canvas.SetFontName(c.font);
      canvas.SetFontHeight(c.height);
      // A line in the same pen before and after: the text must not leave
      // its colour behind for the second.
      canvas.SetBrushColor(kBlack);
      canvas.SetPenColor(TColor{0, 0, 200});
      canvas.MoveTo(0, 1);
      canvas.LineTo(139, 1);
      // QRect::right() and bottom() name the last pixel inside, while the canvas takes edges that
      // lie outside. The clip {0, 0, 16, 40} has a right() of 15, so 16 is passed.
      canvas.BrushText({c.clip.left(), c.clip.top(), c.clip.right() + 1, c.clip.bottom() + 1}, 4, 4, c.text);
      canvas.MoveTo(0, 66);
      canvas.LineTo(139, 66);
      canvas.SetPainter(nullptr);
    }
    {
      QPainter painter(&reference);
      TQtCanvas metrics;
      metrics.SetPainter(&painter);
      metrics.SetFontName(c.font);
      metrics.SetFontHeight(c.height);
      metrics.SetPenColor(TColor{0, 0, 200});
      metrics.MoveTo(0, 1);
      metrics.LineTo(139, 1);
      // The reference draws nothing for an empty label, so the canvas must leave no mark for it
      // either.
      if (*c.text) clipped(painter, metrics, c.clip, 4, 4, QString::fromUtf8(c.text));
      metrics.MoveTo(0, 66);
      metrics.LineTo(139, 66);
      metrics.SetPainter(nullptr);
    }
    // The images must match in every pixel, including blended glyph edges and the colour of the
    // second line.
    EXPECT_EQ(viaCanvas, reference) << c.text << " in " << c.font;
  }
}

TEST(QtCanvas, LinesAndFillsLandOnThePixelsTheyName) {
  QImage image = Blank(40, 40);
  QPainter painter(&image);
  TQtCanvas canvas;
  canvas.SetPainter(&painter);
  canvas.SetPenColor(kBlack);
  canvas.MoveTo(2, 5);
  canvas.LineTo(30, 5);
  canvas.SetBrushColor({0, 0, 255});
  // Covers x 5 to 9 and y 20 to 22; the checks below take opposite corners and the first pixels
  // beyond.
  canvas.FillRect({5, 20, 10, 23});
  painter.end();
  EXPECT_EQ(image.pixelColor(15, 5), QColor(Qt::black)) << "a crisp one-pixel line despite antialiasing";
  EXPECT_EQ(image.pixelColor(15, 4), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(15, 6), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(5, 20), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(9, 22), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::white)) << "right and bottom lie outside";
  EXPECT_EQ(image.pixelColor(5, 23), QColor(Qt::white));
}

TEST(QtCanvas, BoxedTextIsOpaqueInTheFontColour) {
  QImage image = Blank(60, 30);
  QPainter painter(&image);
  TQtCanvas canvas;
  canvas.SetPainter(&painter);
  canvas.SetFont("Arial", 14);
  canvas.SetBrushColor({0, 255, 0});
  canvas.SetFontColor({0, 0, 255});
  // Here the brush fills the box and the font colour draws the text, unlike BrushText, where the
  // brush colours the text itself.
  canvas.BoxedText({0, 0, 60, 30}, 2, 2, "I");
  painter.end();
  EXPECT_EQ(image.pixelColor(50, 25), QColor(Qt::green));
  bool blue = false;
  // Where the stem falls depends on the font, so any clearly blue pixel near the left will do.
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 30; ++y) blue |= image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).green() < 100;
  EXPECT_TRUE(blue);
}

TEST(QtCanvas, RetargetingKeepsTheLayoutCache) {
  TQtCanvas canvas;
  TGrid grid;
  grid.Parse(":label:.-");
  QImage first = Blank(100, 100), second = Blank(100, 100);
  std::optional<TTermLayout> kept;
  {
    QPainter painter(&first);
    canvas.SetPainter(&painter);
    KeptLayout(kept, grid, canvas);
    // Detached while the painter still exists, since the canvas is used again after this block.
    canvas.SetPainter(nullptr);
  }
  // Measured with no painter attached, to be compared with the width on the second image.
  const std::int32_t width = kept->Width(canvas);
  {
    QPainter painter(&second);
    canvas.SetPainter(&painter);
    EXPECT_TRUE(kept->IsOf(grid, canvas)) << "a canvas on another painter is the one laid out on";
    EXPECT_EQ(kept->Width(canvas), width) << "the same metrics with and without a painter";
    canvas.SetPainter(nullptr);
  }
}

TEST(QtCanvas, SvgKeepsLabelsAsEscapedText) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(200, 100));
  svg.setViewBox(QRect(0, 0, 200, 100));
  svg.setResolution(96);
  TGrid grid;
  // The labels hold the characters <, &, \" and >, which must be escaped in the file for it to
  // remain XML.
  grid.Parse(":a<b&\"c:'x>y'");
  {
    // The painter lives in a block of its own because the generator completes the document when
    // painting ends; the buffer is read only after that.
    QPainter painter(&svg);
    TQtCanvas canvas;
    canvas.SetPainter(&painter);
    TTermLayout(grid, canvas).Draw(canvas, {0, 0, 200, 100}, nullptr, false);
  }
  const QByteArray xml = buffer.data();
  EXPECT_TRUE(xml.contains("a&lt;b&amp;&quot;c")) << xml.constData();
  EXPECT_TRUE(xml.contains("x&gt;y"));
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) reader.readNext();
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

TEST(QtCanvas, PdfKeepsLabelsAsText) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("term.pdf"));
  TGrid grid;
  grid.Parse("-.[Lemma].-'note'");
  {
    // The writer and its painter both go out of scope before pdftotext starts, so that it reads a
    // finished file.
    QPdfWriter pdf(path);
    pdf.setResolution(96);
    QPainter painter(&pdf);
    TQtCanvas canvas;
    canvas.SetPainter(&painter);
    TTermLayout(grid, canvas).Draw(canvas, {20, 20, 420, 220}, nullptr, false);
  }
  QProcess process;
  // The dash makes pdftotext write to standard output, where the test can read it.
  process.start(pdftotext, {path, QStringLiteral("-")});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  // The words can be extracted only if the labels were stored as text; glyphs drawn as outlines
  // would yield none.
  EXPECT_TRUE(text.contains(QStringLiteral("Lemma"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("note"))) << text.toStdString();
}
