// The equation editor: line 1 the shown step's term, line 2 its comment.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "single_form.h"

void TSingleForm::EdChange() {
  if (Ed->isReadOnly() || updatingEditor_) return;
  const QStringList lines = Ed->toPlainText().split(u'\n');
  const std::string comment = lines.size() > 1 ? lines.at(1).toStdString() : std::string();
  if (!session_.EditTerm(lines.constFirst().toStdString(), comment)) return;
  EnsureCurrentLayout();
  ShowSelection(true);
  UpdateReadBackNote();
  UpdateChangedCells();
  InvalidateDrawingErased();
}

void TSingleForm::SelectEditorFirstLine() {
  QTextCursor cursor(Ed->document());
  cursor.movePosition(QTextCursor::Start);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Ed->setTextCursor(cursor);
}
