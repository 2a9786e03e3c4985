/*
 * Sets the form's font in pixels, whatever the screen's resolution.
 */
#include "platform/form_font.h"

#include <QFont>
#include <QWidget>

void UseFormFont(QWidget& form) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  form.setFont(font);
}
