#pragma once

class QWidget;

// The editor and the collection window take turns on screen: `shown`
// appears where `hidden` stood, with its size, and `hidden` goes. A window
// that was never on screen has no place yet (its position reads as the
// screen's corner, under any title bar), so then only its size passes on
// and the window manager places `shown` as it places any new window.
void TakeTurnOnScreen(QWidget& hidden, QWidget& shown);
