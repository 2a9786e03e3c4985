#pragma once

#include <QFrame>
#include <vector>

#include "FMAIN/menu_commands.h"

class QStandardItemModel;
class TFilterList;

// The command palette: the commands it is handed, each with its menus, its
// caption and its shortcut, in a list that typing filters, over the top of
// the window. Return runs the chosen command and closes the palette; a
// disabled command is not run. Esc, or a click elsewhere, closes it.
class TCommandPalette : public QFrame {
  Q_OBJECT

 public:
  explicit TCommandPalette(QWidget* window);

  // Lists the commands, unfiltered, ready for typing.
  void Open(std::vector<TMenuCommand> commands);
  TFilterList& List() const { return *list_; }
  const std::vector<TMenuCommand>& Commands() const { return commands_; }

 private:
  void Run(int row);
  void PlaceOverWindow();

  TFilterList* list_ = nullptr;
  QStandardItemModel* rows_ = nullptr;
  std::vector<TMenuCommand> commands_;
};
