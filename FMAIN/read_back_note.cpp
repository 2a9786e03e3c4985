// The note beside the equation editor when the typed term does not read
// back as itself: the term as it is read (and will be saved), marked where
// it first differs from the typing, and the typed character underlined.
// After it, when the step's wires do not meet, why, as the check says it.
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "session/read_back.h"
#include "FMAIN/single_form.h"

namespace {
// Characters of the written term shown on each side of the difference.
constexpr int kExcerptRadius = 32;

QString ReadBackNoteText(const std::string& written, std::size_t at) {
  const QString text = QString::fromStdString(written);
  const int mark = static_cast<int>(QString::fromUtf8(written.data(), static_cast<qsizetype>(at)).size());
  const int from = std::max(0, mark - kExcerptRadius);
  const int to = std::min(static_cast<int>(text.size()), mark + 1 + kExcerptRadius);
  const QString marked = mark < text.size() ? text.mid(mark, 1).toHtmlEscaped() : QStringLiteral("&nbsp;");
  QString note = QStringLiteral("read as: ");
  if (from > 0) note += QStringLiteral("&hellip;");
  note += text.mid(from, mark - from).toHtmlEscaped();
  note += QStringLiteral("<span style=\"background-color:#f4b4b4; color:#800000; font-weight:bold\">") + marked +
          QStringLiteral("</span>");
  if (mark + 1 < to) note += text.mid(mark + 1, to - mark - 1).toHtmlEscaped();
  if (to < text.size()) note += QStringLiteral("&hellip;");
  return note;
}

QString WiresNoteText(const std::string& problem) {
  return QStringLiteral("<span style=\"color:#800000\">") + QString::fromStdString(problem).toHtmlEscaped() +
         QStringLiteral("</span>");
}

QString ReadBackNoteToolTip() {
  return QStringLiteral("The term as it is read and saved, marked where it first differs from the typing");
}
}  // namespace

void TSingleForm::BuildReadBackNote() {
  ReadBackNote = new QLabel(Panel);
  ReadBackNote->setObjectName(QStringLiteral("ReadBackNote"));
  ReadBackNote->setTextFormat(Qt::RichText);
  ReadBackNote->setFont(Ed->font());
  ReadBackNote->setToolTip(ReadBackNoteToolTip());
  // A long term must not widen the window; the note shows an excerpt.
  ReadBackNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  ReadBackNote->setFixedHeight(ReadBackNote->fontMetrics().lineSpacing());
  static_cast<QGridLayout*>(Panel->layout())->addWidget(ReadBackNote, 2, 1);
}

void TSingleForm::UpdateReadBackNote(const std::string& typed, const std::string& written) {
  if (termTooLongToEdit_) {
    ReadBackNote->setText(QStringLiteral("too long to edit: %1 cells").arg(CurrentGrid()->AllCells().size()));
    Ed->setExtraSelections({});
    return;
  }
  const std::optional<std::size_t> difference = FirstDifference(typed, written);
  QString note = difference ? ReadBackNoteText(written, *difference) : QString();
  const std::string wires = session_.ShownStepWiresProblem();
  if (!wires.empty()) note += (note.isEmpty() ? QString() : QStringLiteral("&nbsp;&nbsp; ")) + WiresNoteText(wires);
  ReadBackNote->setText(note);
  // The note shows one line of a narrow window; the reason is there whole.
  ReadBackNote->setToolTip(wires.empty() ? ReadBackNoteToolTip()
                                         : QString::fromStdString(wires) + u'\n' + ReadBackNoteToolTip());

  QList<QTextEdit::ExtraSelection> marks;
  if (difference && *difference < typed.size()) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(Ed->document());
    mark.cursor.setPosition(static_cast<int>(QString::fromUtf8(typed.data(), static_cast<qsizetype>(*difference)).size()));
    mark.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    mark.format.setUnderlineColor(Qt::red);
    marks << mark;
  }
  Ed->setExtraSelections(marks);
}
