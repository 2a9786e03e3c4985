#pragma once

#include <QDockWidget>
#include <vector>

#include "FMAIN/equation_entry.h"

class TEquationDelegate;
class TEquationListModel;
class TFilterList;

// The dock that lists equations to rewrite by, each with its name and both
// sides drawn, under a box where typing filters them. Double-clicking an
// equation that has a file asks for that file.
class TRulesDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit TRulesDock(QWidget* parent);

  void SetEntries(std::vector<TEquationEntry> entries);
  const TEquationListModel& Entries() const { return *model_; }
  TFilterList& List() const { return *list_; }

 signals:
  void FileChosen(const QString& path);

 private:
  TFilterList* list_ = nullptr;
  TEquationListModel* model_ = nullptr;
  TEquationDelegate* delegate_ = nullptr;
};
