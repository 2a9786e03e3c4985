/*
 * Passes one window's geometry or size to another, then swaps which is visible.
 */
#include "platform/window_turns.h"

#include <QWidget>

void TakeTurnOnScreen(QWidget& hidden, QWidget& shown) {
  if (hidden.testAttribute(Qt::WA_WState_Created)) shown.setGeometry(hidden.geometry());
  else shown.resize(hidden.size());
  hidden.hide();
  shown.show();
}
