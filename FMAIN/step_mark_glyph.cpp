/*
 * Paints a step's mark as vector shapes inside a given square. DrawStepMark picks the shape by
 * kind and brackets it with a save and restore of the painter, so the drawing functions set pen
 * and brush without putting them back. Points and pen widths are fractions of the square, so a
 * mark scales with it.
 */
#include "FMAIN/step_mark_glyph.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr QColor kTickColour(0, 140, 60);
constexpr QColor kHandColour(40, 90, 200);
constexpr QColor kCrossColour(200, 30, 30);
constexpr QColor kUnknownColour(170, 170, 170);
constexpr QColor kLemmaColour(120, 60, 170);

// A point of the square in units of its side, 0 to 1.
QPointF At(const QRectF& square, qreal x, qreal y) {
  // In a square 20 wide starting at 10, an x of 0.25 gives 15; y grows downwards.
  return {square.left() + x * square.width(), square.top() + y * square.height()};
}

void DrawTick(QPainter& painter, const QRectF& s) {
  painter.setPen(QPen(kTickColour, s.width() * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF{At(s, 0.15, 0.55), At(s, 0.4, 0.8), At(s, 0.85, 0.2)});
}

void DrawCross(QPainter& painter, const QRectF& s) {
  painter.setPen(QPen(kCrossColour, s.width() * 0.16, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(At(s, 0.2, 0.2), At(s, 0.8, 0.8));
  painter.drawLine(At(s, 0.8, 0.2), At(s, 0.2, 0.8));
}

// A raised open hand: a palm, four fingers and a thumb.
void DrawHand(QPainter& painter, const QRectF& s) {
  const qreal u = s.width();
  QPainterPath hand;
  // The fingers and thumb overlap the palm; under the default odd-even rule the overlaps would
  // come out as holes.
  hand.setFillRule(Qt::WindingFill);
  hand.addRoundedRect(QRectF(At(s, 0.22, 0.45), QSizeF(0.56 * u, 0.5 * u)), 0.14 * u, 0.14 * u);
  const qreal fingerTops[] = {0.16, 0.06, 0.08, 0.18};
  for (int f = 0; f < 4; ++f) {
    // The fingers start at 0.22, 0.365, 0.51 and 0.655, with gaps of 0.025; the last ends at
    // 0.775, just inside the palm's right edge at 0.78.
    const qreal left = 0.22 + f * 0.145;
    // Whatever its top, a finger ends at 0.6, well below the palm's top at 0.45, so no seam shows.
    hand.addRoundedRect(QRectF(At(s, left, fingerTops[f]), QSizeF(0.12 * u, (0.6 - fingerTops[f]) * u)), 0.06 * u,
                        0.06 * u);
  }
  QPainterPath thumb;
  // Built around the origin, which is the point it turns about.
  thumb.addRoundedRect(QRectF(-0.06 * u, -0.22 * u, 0.12 * u, 0.36 * u), 0.06 * u, 0.06 * u);
  QTransform place;
  place.translate(At(s, 0.2, 0.62).x(), At(s, 0.2, 0.62).y());
  // Applied to the points before the translation above, as QTransform does; the negative angle
  // leans the tip to the left.
  place.rotate(-40);
  hand.addPath(place.map(thumb));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kHandColour);
  painter.drawPath(hand);
}

// A page with a tick on it: made by a lemma, proved in a file of its own.
void DrawLemma(QPainter& painter, const QRectF& s) {
  painter.setPen(QPen(kLemmaColour, s.width() * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(QPolygonF{At(s, 0.18, 0.08), At(s, 0.62, 0.08), At(s, 0.82, 0.28), At(s, 0.82, 0.92),
                                At(s, 0.18, 0.92)});
  painter.setPen(QPen(kLemmaColour, s.width() * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF{At(s, 0.32, 0.56), At(s, 0.46, 0.72), At(s, 0.7, 0.38)});
}

void DrawRing(QPainter& painter, const QRectF& s) {
  painter.setPen(QPen(kUnknownColour, s.width() * 0.1));
  // drawEllipse fills with the current brush, so a brush left by the caller would turn the ring
  // into a disc.
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRectF(At(s, 0.25, 0.25), At(s, 0.75, 0.75)));
}
}  // namespace

void DrawStepMark(QPainter& painter, const QRectF& square, TStepMark::Kind kind) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (kind) {
    case TStepMark::Kind::kDerives: DrawTick(painter, square); break;
    case TStepMark::Kind::kHandMade: DrawHand(painter, square); break;
    case TStepMark::Kind::kLemma: DrawLemma(painter, square); break;
    case TStepMark::Kind::kFails: DrawCross(painter, square); break;
    case TStepMark::Kind::kUnknown: DrawRing(painter, square); break;
    case TStepMark::Kind::kStart: break;
  }
  painter.restore();
}
