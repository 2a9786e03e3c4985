/*
 * Fills a popup with one row for each command and triggers the QAction of the row chosen. Open
 * stores the commands and builds the rows in the same order, because Run takes the row number it
 * is given as an index into commands_; the two must change together. Filtering and choosing are
 * left to the filter list, whose signals lead to Run or hide the popup. The shortcut travels in a
 * data role of its own, from which the delegate paints it.
 */
#include "FMAIN/command_palette.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "FMAIN/filter_list.h"

namespace {
constexpr int kShortcutRole = Qt::UserRole + 1;
constexpr int kWidth = 560;
constexpr int kHeight = 360;
constexpr int kMargin = 20;

// A row's command as the list shows it, with its shortcut at the right.
class TCommandDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem rest = option;
    const QString shortcut = index.data(kShortcutRole).toString();
    // The 8 extra pixels keep the text off the edges: a shortcut 52 pixels wide gives 60, and the
    // rectangle below is then 56 wide and ends a few pixels short of the row's right edge.
    const int shortcutWidth = option.fontMetrics.horizontalAdvance(shortcut) + 8;
    QStyledItemDelegate::paint(painter, rest, index);
    if (shortcut.isEmpty()) return;
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.placeholderText().color());
    const QRect place(option.rect.right() - shortcutWidth, option.rect.top(), shortcutWidth - 4, option.rect.height());
    painter->drawText(place, Qt::AlignRight | Qt::AlignVCenter, shortcut);
    painter->restore();
  }
};
}  // namespace

TCommandPalette::TCommandPalette(QWidget* window) : QFrame(window, Qt::Popup) {
  setObjectName(QStringLiteral("CommandPalette"));
  setFrameShape(QFrame::StyledPanel);
  rows_ = new QStandardItemModel(this);
  list_ = new TFilterList(this);
  list_->FilterBox()->setPlaceholderText(QStringLiteral("Type a command or a rule"));
  list_->SetRows(rows_);
  list_->List()->setItemDelegate(new TCommandDelegate(list_));
  list_->List()->setUniformItemSizes(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->addWidget(list_);
  connect(list_, &TFilterList::RowChosen, this, &TCommandPalette::Run);
  connect(list_, &TFilterList::Dismissed, this, &QWidget::hide);
}

void TCommandPalette::Open(std::vector<TMenuCommand> commands) {
  commands_ = std::move(commands);
  rows_->clear();
  for (const TMenuCommand& command : commands_) {
    auto* row = new QStandardItem(command.path + QStringLiteral(" > ") + command.caption);
    row->setData(command.shortcut, kShortcutRole);
    // What the filter gets includes the shortcut and leaves out the " > " shown in the row, as in
    // "File Save Ctrl+S".
    row->setData(QStringList{command.path, command.caption, command.shortcut}.join(u' '),
                 TFilterList::kFilterTextRole);
    row->setEditable(false);
    // Shown, so that the user learns it is there, but not to be run.
    row->setEnabled(command.action && command.action->isEnabled());
    rows_->appendRow(row);
  }
  list_->Restart();
  PlaceOverWindow();
  show();
  raise();
  activateWindow();
  list_->FilterBox()->setFocus();
}

void TCommandPalette::PlaceOverWindow() {
  const QWidget* window = parentWidget();
  // A window 1000 pixels wide gives the full 560, one of 500 gives 460. Below 240 the minimum of
  // 200 wins, and the palette may then stick out of the window.
  const int width = std::max(200, std::min(kWidth, window->width() - 2 * kMargin));
  const int height = std::max(120, std::min(kHeight, window->height() - 2 * kMargin));
  resize(width, height);
  move(window->mapToGlobal(QPoint((window->width() - width) / 2, kMargin)));
}

void TCommandPalette::Run(int row) {
  if (row < 0 || row >= static_cast<int>(commands_.size())) return;
  QAction* action = commands_[static_cast<std::size_t>(row)].action;
  // Asked again at the moment of running, since the row's enabled state dates from Open.
  if (!action || !action->isEnabled()) return;
  // Hidden first, so that a dialog opened by the command does not come up while the popup is still
  // there.
  hide();
  action->trigger();
}
