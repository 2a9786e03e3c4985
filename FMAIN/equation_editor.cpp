// The equation editor: line 1 the shown step's term, line 2 its comment.
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "FMAIN/single_form.h"

namespace {
// Terms this long are made by rules, not typed; a line much longer would
// keep the window busy laying out its text at every change.
constexpr std::size_t kLongestEditedTerm = 64 * 1024;
// Of a longer term, the editor shows the start.
constexpr std::size_t kShownCellsOfALongTerm = 1000;

// The term's text, or none when it is too long to edit; told from the
// cells first where they alone make it too long.
std::optional<std::string> EditedTermText(const TGrid& grid) {
  if (grid.AllCells().size() > kLongestEditedTerm) return std::nullopt;
  std::string text = grid.ToText();
  if (text.size() > kLongestEditedTerm) return std::nullopt;
  return text;
}

// The term's first cells, column by column, as the notation writes them.
QString StartOfTerm(const TGrid& grid) {
  TGrid start;
  std::size_t cells = 0;
  for (std::int32_t c = 0; c < grid.ColumnCount() && cells < kShownCellsOfALongTerm; ++c) {
    const std::span<const CellWord> column = grid.Column(c).Cells();
    const std::size_t taken = std::min(column.size(), kShownCellsOfALongTerm - cells);
    start.AppendColumn(column.first(taken));
    cells += taken;
  }
  return QString::fromStdString(start.ToText()) + QStringLiteral(" ...");
}

// A key that would change the text, were the editor to take typing.
bool IsTyping(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) return true;
  const QString text = key.text();
  return !text.isEmpty() && text.at(0).isPrint();
}
}  // namespace

void TSingleForm::EditorKeyRefused(const QKeyEvent& key) {
  const TStep* step = CurrentStep();
  if (!IsTyping(key) || !step) return;
  if (termTooLongToEdit_)
    TellWhyNot(QStringLiteral("This term is too long to type; rules make it"));
  else if (CurrentIndex() > 0 && step->rule != kManualRule)
    TellWhyNot(QStringLiteral("This step's term is made by its rule; only hand-made steps can be typed"));
  else
    TellWhyNot(QStringLiteral("A rule was applied to this term in the next step; it can no longer be typed"));
}

// Line 1 the term, line 2 the comment; a term too long to edit shows its
// start, and the editor takes no typing then.
void TSingleForm::ShowStepInEditor(const TStep& step, bool editable) {
  const std::optional<std::string> term = EditedTermText(*step.grid);
  termTooLongToEdit_ = !term;
  const bool wasUpdating = updatingEditor_;
  updatingEditor_ = true;
  Ed->setPlainText((term ? QString::fromStdString(*term) : StartOfTerm(*step.grid)) + u'\n' +
                   QString::fromStdString(step.comment));
  updatingEditor_ = wasUpdating;
  Ed->setReadOnly(!editable || termTooLongToEdit_);
  // The term's own writing reads back as itself.
  UpdateReadBackNote(term.value_or(std::string()), term.value_or(std::string()));
}

void TSingleForm::EdChange() {
  if (Ed->isReadOnly() || updatingEditor_) return;
  const QStringList lines = Ed->toPlainText().split(u'\n');
  const std::string typed = lines.constFirst().toStdString();
  const std::string comment = lines.size() > 1 ? lines.at(1).toStdString() : std::string();
  bool edited = false;
  try {
    edited = session_.EditTerm(typed, comment);
  } catch (const std::bad_alloc&) {
    // Told, and the editor shown as the step is, once the typing is done with.
    QTimer::singleShot(0, this, [this] {
      if (const TStep* step = CurrentStep()) ShowStepInEditor(*step, session_.StepIsEditable(CurrentIndex()));
      dialogs_.Ask(this, {QStringLiteral("Out of memory"),
                          QStringLiteral("There was not enough memory to read the typed term; the step keeps the term it had."),
                          TButtons::kOk, TMessageIcon::kError});
    });
    return;
  }
  if (!edited) return;
  view_->ShowTypedTerm();
  SelectionChanged();
  // The term as read, written once, against the typing.
  UpdateReadBackNote(typed, CurrentGrid()->ToText());
}

void TSingleForm::SelectEditorFirstLine() {
  QTextCursor cursor(Ed->document());
  cursor.movePosition(QTextCursor::Start);
  // The end of the block lies before the line break, so typing over the selection leaves the
  // comment line alone.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Ed->setTextCursor(cursor);
}
