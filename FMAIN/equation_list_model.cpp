/*
 * Serves the entries to views as a flat, read-only list. SetEntries replaces the whole set inside
 * a model reset, and data reads through EntryAt, so a row out of range gives an empty value.
 */
#include "FMAIN/equation_list_model.h"

#include "FMAIN/filter_list.h"

void TEquationListModel::SetEntries(std::vector<TEquationEntry> entries) {
  beginResetModel();
  entries_ = std::move(entries);
  endResetModel();
}

// The pointer leads into entries_ and is good only until the next SetEntries.
const TEquationEntry* TEquationListModel::EntryAt(int row) const {
  return row >= 0 && row < rowCount() ? &entries_[static_cast<std::size_t>(row)] : nullptr;
}

int TEquationListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant TEquationListModel::data(const QModelIndex& index, int role) const {
  const TEquationEntry* entry = EntryAt(index.row());
  if (!entry) return {};
  switch (role) {
    case Qt::DisplayRole: return entry->name;
    case kEntryRowRole: return index.row();
    case Qt::ToolTipRole: return entry->file.isEmpty() ? entry->title : entry->title + u'\n' + entry->file;
    // The terms are written out anew at each request, so typing part of a term's notation finds
    // its equation.
    case TFilterList::kFilterTextRole: {
      QStringList parts{entry->name, entry->title, entry->file};
      if (entry->sides)
        parts << QString::fromStdString(entry->sides->left.ToText())
              << QString::fromStdString(entry->sides->right.ToText());
      return parts.join(u' ');
    }
    default: return {};
  }
}
