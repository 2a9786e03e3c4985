#pragma once

#include <QProgressDialog>
#include <QString>

// A progress window of long work that the user may only cancel: modal to
// the whole program, shown at once, and left open until its owner closes
// it, so that finishing never resets or hides it early.
inline void SetUpModalProgress(QProgressDialog& dialog, const QString& objectName, const QString& title) {
  dialog.setObjectName(objectName);
  dialog.setWindowTitle(title);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setMinimumDuration(0);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
}
