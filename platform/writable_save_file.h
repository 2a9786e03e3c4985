#pragma once

#include <QString>

#include "platform/dialogs.h"

// The save dialog that never hands back a file the user may not write: a
// read-only choice is refused with a message saying why, and the dialog
// comes back. Empty when the user cancels.
QString AskWritableSaveFile(TDialogs& dialogs, QWidget* owner, const TFileDialogRequest& request);
