/*
 * Flattens menus into one list by walking them depth first, with MenuBarCommands starting a walk
 * at each top entry that has a menu.
 */
#include "FMAIN/menu_commands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QString WithoutAccelerator(const QString& caption) {
  QString text;
  text.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Takes the character after the mark unseen, so "&&" gives "&" and "Save &As" gives "Save As";
    // a mark at the very end stays.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

void AppendMenuCommands(QMenu& menu, const QString& path, std::vector<TMenuCommand>& commands) {
  // Menus enable some of their entries only as they open.
  emit menu.aboutToShow();
  for (QAction* action : menu.actions()) {
    // A hidden submenu is skipped with everything in it.
    if (action->isSeparator() || !action->isVisible()) continue;
    const QString caption = WithoutAccelerator(action->text());
    if (QMenu* submenu = action->menu()) {
      AppendMenuCommands(*submenu, path + QStringLiteral(" > ") + caption, commands);
      continue;
    }
    commands.push_back({path, caption, action->shortcut().toString(QKeySequence::NativeText), action});
  }
}

std::vector<TMenuCommand> MenuBarCommands(const QMenuBar& bar) {
  std::vector<TMenuCommand> commands;
  for (QAction* top : bar.actions())
    if (QMenu* menu = top->menu()) AppendMenuCommands(*menu, WithoutAccelerator(top->text()), commands);
  return commands;
}
