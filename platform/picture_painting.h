#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

#include "drawing/term_colours.h"
#include "model/region.h"

class QPaintDevice;
class QPainter;
class TCanvas;
class TGrid;
class TQtCanvas;

// What goes into a picture, drawn through the canvas it is given.
using TPictureDrawing = std::function<void(TCanvas& canvas)>;

// Paints the drawing on the device through the canvas, which then goes
// back to the painter it had. A layout made on that canvas keeps its
// column spans, so the picture matches what was laid out on it. False when
// the device cannot be painted on or the painting does not finish.
bool PaintPicture(QPaintDevice& device, TQtCanvas& canvas, const TPictureDrawing& draw);

// An SVG document of width x height pixels with the same view box.
struct TSvgPicture {
  TSvgPicture(int width, int height, int dotsPerInch) : width(width), height(height), dotsPerInch(dotsPerInch) {}

  int width;
  int height;
  int dotsPerInch;
  // Written as they are, unescaped; Qt's own texts when not given.
  std::optional<QString> title;
  std::optional<QString> description;
};

// An SVG document painted straight on a QPainter, for pictures that do not
// go through a canvas. Control characters are left out of it (and
// reported to TDroppedCharacters): XML cannot hold them.
bool PaintSvgDocument(const TSvgPicture& picture, const std::function<void(QPainter& painter)>& paint,
                      QByteArray& svg);

// The drawing as an SVG document in svg.
bool PaintSvg(const TSvgPicture& picture, TQtCanvas& canvas, const TPictureDrawing& draw, QByteArray& svg);

// A term on a 96-dpi image: a whole number of pixels per layout unit and a
// margin all round, the cells of `shown` highlighted (none when it is
// none) over the `changed` cells shaded (none when null). For the small
// pictures beside text in the windows, which draw them in the screen's
// colours.
QImage TermPicture(std::string_view term, int pixelsPerUnit, int margin, const TRegion& shown = {},
                   const TSelection* changed = nullptr, const TTermColours& colours = kBlackOnWhite);

// A term drawn as large as fits the box, up to maxPixelsPerUnit and at
// least one pixel per unit (wider terms come out wider than the box).
QImage TermPictureWithin(const TGrid& term, QSize box, int maxPixelsPerUnit,
                         const TTermColours& colours = kBlackOnWhite);
