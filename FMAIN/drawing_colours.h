#pragma once

#include <QColor>

#include "drawing/term_colours.h"

class QPalette;

// The colours the windows draw terms in on screen: black on white under a
// light palette, and white on the palette's dark base under a dark one,
// so that the drawing follows the desktop's scheme. Pictures that leave
// the program stay in kBlackOnWhite whatever the screen shows.
bool IsDarkPalette(const QPalette& palette);
TTermColours ScreenTermColours(const QPalette& palette);

inline QColor QtColour(TColor c) { return QColor(c.red, c.green, c.blue); }
