#pragma once

#include <QAbstractListModel>
#include <vector>

#include "FMAIN/equation_entry.h"

// The equations of the Rules dock as rows: the name is a row's text, and it
// is filtered by its name, title, terms and file together.
class TEquationListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // The row's number in this model, for views that see it through a filter.
  static constexpr int kEntryRowRole = Qt::UserRole + 1;

  using QAbstractListModel::QAbstractListModel;

  void SetEntries(std::vector<TEquationEntry> entries);
  const TEquationEntry* EntryAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<TEquationEntry> entries_;
};
