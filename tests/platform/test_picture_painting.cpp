// Pictures painted through a canvas that outlives them: the clipboard's
// and the CLI's pictures are drawn this way.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include "drawing/cell_shading.h"
#include "print/dropped_characters.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "platform/picture_painting.h"
#include "platform/qt_canvas.h"

namespace {

// Pure red, which the SVG test expects to find again as the fill #ff0000.
constexpr TColor kRed{255, 0, 0};

void FillRed(TCanvas& canvas) {
  canvas.SetBrushColor(kRed);
  canvas.SetPenColor(kRed);
  // The right and bottom edges lie outside, so this colours pixels 2 to 5 both ways: on an 8 by 8
  // picture (3, 3) turns red and (7, 7) stays white.
  canvas.FillRect({2, 2, 6, 6});
}

QImage White(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so it must be filled before a test can rely on its
  // background.
  image.fill(Qt::white);
  return image;
}

}  // namespace

TEST(PicturePainting, DrawsThroughTheGivenCanvasAndGivesItsPainterBack) {
  QImage screen = White(4);
  QPainter onScreen(&screen);
  TQtCanvas canvas;
  // The canvas starts out busy with another painter, which PaintPicture has to swap out and put
  // back.
  canvas.SetPainter(&onScreen);

  QImage picture = White(8);
  const QPaintDevice* drawnOn = nullptr;
  ASSERT_TRUE(PaintPicture(picture, canvas, [&](TCanvas& drawn) {
    EXPECT_EQ(&drawn, &canvas);
    // The device is noted during the callback because the canvas is back on its earlier painter
    // once PaintPicture returns.
    drawnOn = canvas.Painter()->device();
    FillRed(drawn);
  }));
  EXPECT_EQ(drawnOn, &picture);
  EXPECT_EQ(canvas.Painter(), &onScreen);
  EXPECT_EQ(picture.pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(picture.pixelColor(7, 7), QColor(Qt::white));
  canvas.SetPainter(nullptr);
}

TEST(PicturePainting, ADeviceThatCannotBePaintedOnIsNotDrawnOn) {
  // A null image has no pixels, so no painter can begin on it; the callback must then not run at
  // all.
  QImage none;
  TQtCanvas canvas;
  bool drawn = false;
  EXPECT_FALSE(PaintPicture(none, canvas, [&](TCanvas&) { drawn = true; }));
  EXPECT_FALSE(drawn);
  EXPECT_EQ(canvas.Painter(), nullptr);
}

TEST(PicturePainting, AnSvgHasItsSizeAsViewBoxAndQtsTextsUnlessGivenOthers) {
  struct Case {
    std::optional<QString> title, description;
    const char* titleLine;
    const char* descriptionLine;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, "<title>Qt SVG Document</title>", "<desc>Generated with Qt</desc>"},
      {QStringLiteral("T"), QStringLiteral("D"), "<title>T</title>", "<desc>D</desc>"},
  };
  for (const Case& c : cases) {
    TSvgPicture picture(30, 20, 96);
    picture.title = c.title;
    picture.description = c.description;
    TQtCanvas canvas;
    QByteArray svg;
    ASSERT_TRUE(PaintSvg(picture, canvas, FillRed, svg));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 30 20\"")) << svg.toStdString();
    EXPECT_TRUE(svg.contains(c.titleLine)) << svg.toStdString();
    EXPECT_TRUE(svg.contains(c.descriptionLine)) << svg.toStdString();
    EXPECT_TRUE(svg.contains("fill=\"#ff0000\"")) << svg.toStdString();
    // The closing tag is written when painting ends, so finding it shows that the painter had
    // ended before the bytes were handed over.
    EXPECT_TRUE(svg.trimmed().endsWith("</svg>")) << "the document is finished";
    EXPECT_EQ(canvas.Painter(), nullptr);
  }
}

TEST(PicturePainting, ATermPictureShadesTheChangedCellsBeneathTheShownRegion) {
  // -.-.- with the middle wire changed and the last one shown.
  TSelection changed;
  // One span in column 1 marks only the middle cell, clear of the shown region in column 2, so
  // each colour can be checked alone.
  changed.firstColumn = 1;
  changed.Push(MakeSpan(0, 1));
  // With cells of 20 pixels and a margin of 4 on every side, three columns and one wire give 68 by
  // 28 pixels.
  const QImage picture = TermPicture("-.-.-", 20, 4, {2, 3, 0, 1}, &changed);
  ASSERT_EQ(picture.size(), QSize(3 * 20 + 8, 20 + 8));
  // A cell's box reaches from 5 above its wire (at 10) to 5 below; a
  // point inside it, off the wire, in the middle of each column.
  const auto colourAt = [&](int column) { return picture.pixel(4 + 20 * column + 10, 4 + 7); };
  // For column 0 the sampled point is (14, 11), three pixels above the wire at y 14, so the wire's
  // own colour does not interfere.
  EXPECT_EQ(colourAt(0), qRgb(255, 255, 255));
  EXPECT_EQ(colourAt(1), qRgb(kChangedBackground.red, kChangedBackground.green, kChangedBackground.blue));
  EXPECT_EQ(colourAt(2), qRgb(200, 230, 230));
}

namespace {

// The text of every <text> element of the document, in order; an error
// when the document is not well-formed XML.
std::string SvgTexts(const QByteArray& svg) {
  QXmlStreamReader reader(svg);
  QString texts;
  while (!reader.atEnd()) {
    // Reading the element's text also moves the reader to its end tag, so the loop goes on behind
    // it.
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QStringLiteral("text"))
      texts += reader.readElementText();
  }
  // A parse error also ends the loop, so it is checked afterwards; returned as text, it fails the
  // caller's comparison and shows the reason.
  if (reader.hasError()) return "not XML: " + reader.errorString().toStdString();
  return texts.toStdString();
}

}  // namespace

TEST(PicturePainting, AnSvgLeavesOutControlCharactersAndKeepsEveryOtherCharacter) {
  struct Case {
    const char* label;
    const char* drawn;
  };
  // The literals are split after some hex escapes because an escape takes in every hex digit that
  // follows: "\x01b" would be one character. The C1 controls run from C2 80 to C2 9F in UTF-8, so
  // C2 A0 in the last case is the first one kept.
  const Case cases[] = {
      {"a\x01" "b", "ab"},
      {"\x1b[1m\x7f" "c\x08", "[1mc"},
      {"d\xc2\x80\xc2\x85\xc2\x9f" "e", "de"},
      {"<&>\"'", "<&>\"'"},
      {"\xc2\xa0\xc2\xa9\xc3\xa9\xce\xbb\xe2\x8a\x97\xef\xbf\xbd", "\xc2\xa0\xc2\xa9\xc3\xa9\xce\xbb\xe2\x8a\x97\xef\xbf\xbd"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, before any drawing, so that characters dropped in an earlier case
    // do not count in this one.
    const TDroppedCharacters dropped;
    // Drawn through a canvas, as terms are, and straight on the painter.
    TQtCanvas canvas;
    QByteArray throughCanvas, straight;
    ASSERT_TRUE(PaintSvg(TSvgPicture(200, 40, 96), canvas,
                         [&](TCanvas& target) { target.BrushText({0, 0, 200, 40}, 2, 2, c.label); }, throughCanvas));
    ASSERT_TRUE(PaintSvgDocument(TSvgPicture(200, 40, 96),
                                 [&](QPainter& painter) { painter.drawText(QPointF(2, 20), QString::fromUtf8(c.label)); },
                                 straight));
    EXPECT_EQ(SvgTexts(throughCanvas), c.drawn) << c.label;
    EXPECT_EQ(SvgTexts(straight), c.drawn) << c.label;
    // Something must be reported exactly when the label and the drawn text differ; the std::string
    // makes this a comparison of contents, not of pointers.
    EXPECT_EQ(dropped.Any(), std::string(c.label) != c.drawn) << c.label;
  }
}

TEST(PicturePainting, AnSvgTermPictureWithControlCharactersInItsLabelsIsXml) {
  const TDroppedCharacters dropped;
  TGrid grid;
  grid.Parse("-.[a\x01" "b].:\xc2\x85" "c:'d\x7f" "e'.-");
  TQtCanvas canvas;
  // The layout is measured before the canvas has a painter, and PaintSvg supplies one for the
  // drawing.
  const TTermLayout layout(grid, canvas);
  QByteArray svg;
  ASSERT_TRUE(PaintSvg(TSvgPicture(400, 100, 96), canvas,
                       [&](TCanvas& target) { layout.Draw(target, {0, 0, 400, 100}, nullptr, false); }, svg));
  EXPECT_EQ(SvgTexts(svg), "abcde");
  // Each character counts once although the labels are both laid out and drawn, and the list goes
  // by code point: U+007F comes before U+0085, the reverse of their order in the grid.
  EXPECT_EQ(dropped.Summary(), "3 control characters (U+0001, U+007F, U+0085)");
}
