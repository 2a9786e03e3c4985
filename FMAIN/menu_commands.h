#pragma once

#include <QPointer>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// One command of a menu, as the command palette lists it.
struct TMenuCommand {
  // The menus it lies in, "File > Open Recent".
  QString path;
  // The entry's caption, without its accelerator marks.
  QString caption;
  QString shortcut;
  QPointer<QAction> action;
};

// A caption as it reads: "&&" is "&", a lone "&" marks the accelerator.
QString WithoutAccelerator(const QString& caption);

// The commands of the menu and its submenus, in menu order, after each menu
// brought its entries up to date as it does when it opens. Separators and
// the entries that only open a submenu are left out.
void AppendMenuCommands(QMenu& menu, const QString& path, std::vector<TMenuCommand>& commands);
// Those of every menu of the bar.
std::vector<TMenuCommand> MenuBarCommands(const QMenuBar& bar);
