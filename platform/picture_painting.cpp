#include "platform/picture_painting.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <memory>
#include <new>

#include "drawing/cell_shading.h"
#include "print/dropped_characters.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "platform/painter_target.h"
#include "platform/qt_canvas.h"
#include "model/utf8.h"

bool PaintPicture(QPaintDevice& device, TQtCanvas& canvas, const TPictureDrawing& draw) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  {
    // The enclosing block puts the canvas back on its earlier painter before this one ends.
    const TPainterTarget target(canvas, painter);
    draw(canvas);
  }
  return painter.end();
}

namespace {

// QSvgGenerator writes texts as they are given, and XML has no place for
// control characters. Its own markup holds none but line feeds, and no
// label holds a line feed, so every other one came from a text.
void DropControlCharacters(QByteArray& svg) {
  char* const data = svg.data();
  const std::string_view bytes(data, static_cast<std::size_t>(svg.size()));
  std::size_t kept = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::optional<TUtf8Char> decoded = DecodeUtf8At(bytes, i);
    const std::size_t length = decoded ? decoded->length : 1;
    if (decoded && decoded->codePoint != '\n' && IsControlCharacter(decoded->codePoint)) {
      TDroppedCharacters::Report(decoded->codePoint);
    } else {
      for (std::size_t k = 0; k < length; ++k) data[kept++] = bytes[i + k];
    }
    i += length;
  }
  svg.truncate(static_cast<qsizetype>(kept));
}

}  // namespace

bool PaintSvgDocument(const TSvgPicture& picture, const std::function<void(QPainter& painter)>& paint,
                      QByteArray& svg) {
  {
    QBuffer buffer(&svg);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    auto generator = std::make_unique<QSvgGenerator>();
    generator->setOutputDevice(&buffer);
    generator->setSize(QSize(picture.width, picture.height));
    generator->setViewBox(QRect(0, 0, picture.width, picture.height));
    generator->setResolution(picture.dotsPerInch);
    if (picture.title) generator->setTitle(*picture.title);
    if (picture.description) generator->setDescription(*picture.description);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(generator.get())) return false;
    try {
      paint(*painter);
      if (!painter->end()) return false;
    } catch (const std::bad_alloc&) {
      // Ending the painter writes the whole document out again, which runs
      // out of memory the same way and would end the program from a
      // destructor. So the painter is let go unended, and the half-made
      // document with its generator is dropped without Qt's warning that
      // it is still being painted.
      (void)painter.release();
      const QtMessageHandler shown = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
      generator.reset();
      qInstallMessageHandler(shown);
      svg.clear();
      throw;
    }
  }
  DropControlCharacters(svg);
  return true;
}

bool PaintSvg(const TSvgPicture& picture, TQtCanvas& canvas, const TPictureDrawing& draw, QByteArray& svg) {
  return PaintSvgDocument(
      picture,
      [&](QPainter& painter) {
        const TPainterTarget target(canvas, painter);
        // Left out before drawing: a font chosen for one would split its
        // text in two.
        canvas.SetDropControlCharacters(true);
        draw(canvas);
        canvas.SetDropControlCharacters(false);
      },
      svg);
}

namespace {
// The layout, made on the canvas, drawn at a whole number of pixels per unit.
QImage DrawnTerm(const TTermLayout& layout, TQtCanvas& canvas, int pixelsPerUnit, int margin, const TRegion& shown,
                 const TSelection* changed, const TTermColours& colours) {
  const int w = layout.Width(canvas) * pixelsPerUnit;
  const int h = layout.Height() * pixelsPerUnit;
  QImage picture(w + 2 * margin, h + 2 * margin, QImage::Format_RGB32);
  picture.fill(QColor(colours.background.red, colours.background.green, colours.background.blue));
  const std::unique_ptr<TSelection> selection = shown.IsNone() ? nullptr : layout.Term().SelectionOf(shown);
  const TRect rect{margin, margin, margin + w, margin + h};
  PaintPicture(picture, canvas, [&](TCanvas& target) {
    DrawShaded(target, layout, rect, {selection.get(), changed, colours}, false, TWireMapping::kExact);
  });
  return picture;
}
}  // namespace

QImage TermPicture(std::string_view term, int pixelsPerUnit, int margin, const TRegion& shown,
                   const TSelection* changed, const TTermColours& colours) {
  TGrid grid;
  grid.Parse(term);
  // Laid out on a 96-dpi image, as the picture is one.
  TQtCanvas canvas;
  const TTermLayout layout(grid, canvas);
  return DrawnTerm(layout, canvas, pixelsPerUnit, margin, shown, changed, colours);
}

QImage TermPictureWithin(const TGrid& term, QSize box, int maxPixelsPerUnit, const TTermColours& colours) {
  TQtCanvas canvas;
  const TTermLayout layout(term, canvas);
  const int units = std::max(1, layout.Width(canvas)), rows = std::max(1, layout.Height());
  const int fit = std::min(box.width() / units, box.height() / rows);
  return DrawnTerm(layout, canvas, std::clamp(fit, 1, maxPixelsPerUnit), 0, {}, nullptr, colours);
}
