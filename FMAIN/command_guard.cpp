// The user's commands, run so that one that runs out of memory stops with
// a message and the window goes on.
#include <QAction>
#include <new>

#include "platform/guarded_application.h"
#include "FMAIN/single_form.h"

void TSingleForm::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::bad_alloc&) {
    TellOutOfMemory(dialogs_, this);
    // The command may have stopped between the document and its showing.
    try {
      CurrentStepChanged(session_.CurrentIndex());
      UpdateUndoMenu();
      UpdateCaption();
    } catch (const std::bad_alloc&) {
    }
  }
}

void TSingleForm::ConnectCommand(QAction* action, std::function<void()> command) {
  connect(action, &QAction::triggered, this, [this, command = std::move(command)] { RunCommand(command); });
}
