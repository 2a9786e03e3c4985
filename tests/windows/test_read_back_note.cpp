// The note beside the equation editor: how a typed term is read when that
// is not as it was typed.
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include "tests/windows/editor_fixture.h"

namespace {
// Finds the label by its object name. The helpers below use the result unchecked, so the window
// has to be up and hold a label of that name.
QLabel* Note(QWidget& editor) { return editor.findChild<QLabel*>(QStringLiteral("ReadBackNote")); }

// The label holds rich text. Reading it through a document fragment drops the tags and resolves
// the entities, so the tests compare what the user sees.
QString NoteText(QWidget& editor) { return QTextDocumentFragment::fromHtml(Note(editor)->text()).toPlainText(); }

// The text the note marks, and the typed text underlined in the editor.
QString Marked(QWidget& editor) {
  const QString html = Note(editor)->text();
  // The marked part is known by its bold style alone, so this string has to match the end of the
  // span's opening tag as the note writes it.
  const qsizetype open = html.indexOf(QStringLiteral("font-weight:bold\">"));
  // A note without a marked part gives an empty string, which equals the "" expected in the cases
  // below.
  if (open < 0) return {};
  // 18 is the length of the searched string: 16 characters of font-weight:bold, then the quote and
  // the bracket. A change to that string needs a change here.
  const qsizetype from = open + 18;
  return QTextDocumentFragment::fromHtml(html.mid(from, html.indexOf(QStringLiteral("</span>"), from) - from)).toPlainText();
}
}  // namespace

class ReadBackNoteTest : public EditorTest {
 protected:
  // Replaces the term of the starting step by typing.
  void TypeTerm(const QString& term) {
    // Ctrl+Home and Shift+End select the line, so the first key typed replaces it. An empty term
    // sends no keys and leaves the old text selected.
    Ed()->setFocus();
    QTest::keyClick(Ed(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(Ed(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(Ed(), term);
  }
  QList<QTextEdit::ExtraSelection> Underlined() { return Ed()->extraSelections(); }
};

TEST_F(ReadBackNoteTest, TellsHowATermIsReadAndMarksWhereItFirstDiffers) {
  struct Case {
    QString typed;
    QString note;
    QString marked;       // in the note
    int underlinedAt;     // in the typed text, -1 for nothing underlined
  };
  // In the first case the eight characters h, e, o, blank, o, r, d and blank each turn into :?:
  // while l and w stay. In "-.-z" the z at index 3 is the first to differ. The bracket added to
  // "<.[t" lies past the typed text, so there is nothing to underline.
  const Case cases[] = {
      {"hello world <.[t",
       "read as: :?::?:ll:?::?:w:?::?:l:?::?:<.[t]   the columns do not connect: column 1 gives 13 wires, column 2 takes 2",
       ":", 0},
      {"-.-z", "read as: -.-:?:   the columns do not connect: column 1 gives 1 wire, column 2 takes 2", ":", 3},
      {"-23", "read as: -2 ", " ", 2},  // a blank marks the end
      {"<.[t", "read as: <.[t]", "]", -1},
      {"<-.-[t].>-", "", "", -1},
  };
  TSingleForm& editor = Start();
  for (const Case& c : cases) {
    TypeTerm(c.typed);
    EXPECT_EQ(Ed()->document()->firstBlock().text(), c.typed) << "the typing stays as typed";
    EXPECT_EQ(NoteText(editor), c.note) << c.typed.toStdString();
    EXPECT_EQ(Marked(editor), c.marked) << c.typed.toStdString();
    const auto underlined = Underlined();
    if (c.underlinedAt < 0) {
      EXPECT_TRUE(underlined.isEmpty()) << c.typed.toStdString();
      continue;
    }
    // Has to stop the test on failure, since the next lines take element 0.
    ASSERT_EQ(underlined.size(), 1) << c.typed.toStdString();
    EXPECT_EQ(underlined[0].cursor.selectionStart(), c.underlinedAt) << c.typed.toStdString();
    EXPECT_EQ(underlined[0].cursor.selectionEnd(), c.underlinedAt + 1) << c.typed.toStdString();
  }
  EXPECT_TRUE(dialogs.asked.empty()) << "the user is told without being stopped";
}

// The term is 600 times "-." and a z, 1201 characters in all. It first differs at index 1200, so
// the excerpt has to leave out the beginning and still reach the mark.
TEST_F(ReadBackNoteTest, ALongTermShowsAnExcerptAndLeavesTheWindowItsWidth) {
  TSingleForm& editor = Start();
  const int widthBefore = editor.width();
  QString term;
  for (int i = 0; i < 600; ++i) term += QStringLiteral("-.");
  term += QStringLiteral("z");
  // Pasted in one go: typing it key by key takes seconds.
  TypeTerm(QString());
  // Replaces the old term, which the call above left selected.
  Ed()->insertPlainText(term);
  const QString note = NoteText(editor);
  EXPECT_TRUE(note.startsWith(QString::fromUtf8("read as: \u2026"))) << note.toStdString();
  EXPECT_LT(note.size(), 80);
  EXPECT_EQ(Marked(editor), ":");
  EXPECT_EQ(editor.width(), widthBefore);
  // The smallest size counts too: a layout that asked for more would widen the window later.
  EXPECT_LE(editor.minimumSizeHint().width(), widthBefore);
}

TEST_F(ReadBackNoteTest, ShowingAnotherStepShowsItsOwnReading) {
  TSingleForm& editor = Start({WriteFile("two.eq", "2\r\n1,(0,1),0,1,0\r\n\r\n-.-\r\n1,(0,1),0,1,1\r\nManual\r\n-.-\r\n")});
  editor.GoToStep(1);
  TypeTerm("-z");
  // Without a note here, the empty one after the change of step would prove nothing.
  ASSERT_FALSE(NoteText(editor).isEmpty());
  editor.GoToStep(0);
  EXPECT_TRUE(NoteText(editor).isEmpty());
  EXPECT_TRUE(Underlined().isEmpty());
}

// Wires that do not meet are told after the reading, as the check tells
// them; a term whose wires meet leaves the note as it was.
TEST_F(ReadBackNoteTest, TellsWhereTheWiresOfTheTermDoNotMeet) {
  const QString gap = QStringLiteral("the columns do not connect: column 1 gives 3 wires, column 2 takes 1");
  TSingleForm& editor = Start();
  // Taken before typing, because the reason is put in front of this text and has to go away again
  // at the end.
  const QString toolTip = Note(editor)->toolTip();
  TypeTerm("<-.-.>-");
  EXPECT_EQ(NoteText(editor), gap);
  EXPECT_TRUE(Underlined().isEmpty()) << "the typing reads as itself";
  EXPECT_EQ(Note(editor)->toolTip(), gap + u'\n' + toolTip) << "a narrow note still has the reason whole";
  TypeTerm("<-.-.>-z");
  EXPECT_TRUE(NoteText(editor).startsWith(QStringLiteral("read as: <-.-.>-:?:"))) << NoteText(editor).toStdString();
  EXPECT_TRUE(NoteText(editor).endsWith(gap)) << NoteText(editor).toStdString();
  EXPECT_EQ(Marked(editor), ":");
  // The middle column now takes the three wires that "<-" gives, so both the note and the added
  // tool tip line go.
  TypeTerm("<-.---.>-");
  EXPECT_EQ(NoteText(editor), QString());
  EXPECT_EQ(Note(editor)->toolTip(), toolTip);
}

TEST_F(ReadBackNoteTest, TellsWhenAHandMadeStepChangesTheOuterArity) {
  TSingleForm& editor = Start({WriteFile("two.eq", "2\r\n1,(0,1),0,1,0\r\n\r\n-.-\r\n1,(0,1),0,1,1\r\nManual\r\n-.-\r\n")});
  editor.GoToStep(1);
  // "x" has two wires on each side while the "-.-" before it has one. The "-.-.-" typed next has
  // one again and brings no note, although it is a different term.
  TypeTerm("x");
  EXPECT_EQ(NoteText(editor), QStringLiteral("the hand-made step's outer arity is 2 in, 2 out, the step before's 1 in, 1 out"));
  TypeTerm("-.-.-");
  EXPECT_EQ(NoteText(editor), QString()) << "a hand-made step is otherwise taken on trust";
  // Brings the note back first, so that its absence at step 0 comes from the change of step.
  TypeTerm("x");
  editor.GoToStep(0);
  EXPECT_EQ(NoteText(editor), QString()) << "the start has no step before it";
}
