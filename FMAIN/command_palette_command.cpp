// View > Command Palette: every command of the menus, and every rule the
// rule menu offers for the selection, found by typing.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "FMAIN/command_palette.h"
#include "FMAIN/single_form.h"

void TSingleForm::AddCommandPaletteEntry(QMenu* view) {
  commandPalette_ = new TCommandPalette(this);
  viewCommandPalette_ = view->addAction(QStringLiteral("Command &Palette..."));
  viewCommandPalette_->setObjectName(QStringLiteral("ViewCommandPalette"));
  viewCommandPalette_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_K)});
  ConnectCommand(viewCommandPalette_, [this] { ShowCommandPalette(); });
}

void TSingleForm::ShowCommandPalette() {
  std::vector<TMenuCommand> commands = MenuBarCommands(*menuBar());
  std::erase_if(commands, [this](const TMenuCommand& command) { return command.action == viewCommandPalette_; });
  // The rule menu as a right click would show it now: none without a
  // selection, empty away from the last step.
  if (session_.Selection()) {
    BuildRuleMenu();
    AppendMenuCommands(*PopMen, QStringLiteral("Rule"), commands);
  }
  commandPalette_->Open(std::move(commands));
}
