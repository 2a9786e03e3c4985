// The equation editor: line 1 the shown step's term, line 2 its comment.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "single_form.h"

void TSingleForm::EdChange() {
  if (Ed->isReadOnly() || updatingEditor_) return;
  TStep* step = CurrentStep();
  if (!step) return;
  const QString text = Ed->toPlainText();
  // Splitting empty text still yields one empty line, so the first line exists; lines after the
  // second are ignored.
  const QStringList lines = text.split(u'\n');
  step->grid->Parse(lines.constFirst().toStdString());
  step->grid->EnsureLayout(PaintCanvas());
  SetModified(true);
  // The old anchor counts columns of the term just replaced, so it is dropped before the selection
  // is set again.
  anchorPoint_.column = -1;
  SetSelection(anchorPoint_, verticalPoint_, horizontalPoint_, true);
  step->comment = lines.size() > 1 ? lines.at(1).toStdString() : std::string();
  StepsChanged(currentIndex_);
  UpdateReadBackNote();
  InvalidateDrawingErased();
}

void TSingleForm::SelectEditorFirstLine() {
  QTextCursor cursor(Ed->document());
  cursor.movePosition(QTextCursor::Start);
  // The end of the block lies before the line break, so typing over the selection leaves the
  // comment line alone.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Ed->setTextCursor(cursor);
}
