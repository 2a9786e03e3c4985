#pragma once

#include <QRectF>

#include "session/step_marks.h"

class QPainter;

// A step's mark drawn in the square: a tick for a step its rule makes, a
// hand for one made by hand, a page with a tick for one its lemma makes, a
// cross for one that fails, a faint ring while unknown; the first term has
// none.
void DrawStepMark(QPainter& painter, const QRectF& square, TStepMark::Kind kind);
