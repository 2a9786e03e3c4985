// The editor's drawing: a selection painted over the kept unselected
// picture gives exactly the pixels of drawing everything afresh.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <cstring>
#include <QTest>
#include <QTextCursor>

#include "tests/windows/editor_fixture.h"

namespace {

class DrawingPaintTest : public EditorTest {
 protected:
  TSingleForm& StartWith(const QByteArray& term) {
    const QString path = WriteFile("term.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + term + "\r\n");
    return Start({path});
  }
};

}  // namespace

TEST_F(DrawingPaintTest, EverySelectionPaintsAsDrawingAfresh) {
  // Slanted box edges, labels, crosses, forks and joins, bang boxes and
  // narrow columns beside wide ones.
  StartWith("<-.x[f]:a:.[long label]-.>x.-!x.)-.<.'a'-.x>");
  ExpectPaintedAsAfresh("nothing selected");
  const struct {
    int fromColumn, fromCell, toColumn, toCell;
    const char* what;
  } drags[] = {
      {0, 0, 0, 0, "the first cell"},
      {1, 1, 3, 0, "columns in the middle"},
      {2, 0, 2, 0, "one wide column"},
      {6, 0, 7, 0, "the last columns"},
      {3, 0, 1, 0, "dragged leftwards"},
      {0, 1, 7, 0, "everything"},
  };
  for (const auto& d : drags) {
    Drag(CellPoint(d.fromColumn, d.fromCell), CellPoint(d.toColumn, d.toCell));
    ASSERT_NE(Editor().CurrentSelection(), nullptr) << d.what;
    ExpectShownAsAfresh(d.what);
  }
  Press(Qt::LeftButton, {1, 1});
  ExpectShownAsAfresh("the selection cleared");
}

TEST_F(DrawingPaintTest, ANewTermOrSizeIsDrawnAfresh) {
  StartWith("-.[f].-");
  Drag(CellPoint(0, 0), CellPoint(1, 0));
  ExpectPaintedAsAfresh("before");
  Editor().resize(Editor().width() - 130, Editor().height() + 40);
  ExpectPaintedAsAfresh("resized");
  Ed()->selectAll();
  Ed()->insertPlainText(QStringLiteral("-.[g].x"));
  ExpectPaintedAsAfresh("the term typed again");
}

TEST_F(DrawingPaintTest, EveryTypedChangeShowsAsDrawingAfresh) {
  // Long enough that most columns lie away from each edit and are kept.
  StartWith("<-.x[f]:a:.[long label]-.>x.-!x.)-.<.x>.--.<.[g].>.x.--.[h].-.<.>");
  Shown();
  const struct {
    const char* after;  // the cursor goes after this text; null: the end
    int erased;
    const char* typed;  // \b takes back a character
    const char* what;
  } edits[] = {
      {nullptr, 0, ".-", "a column typed at the end"},
      {nullptr, 0, "\b\b", "that column taken back"},
      {nullptr, 0, "\b\b", "the last column taken back"},
      {"x[", 0, "e", "a label near the start changed"},
      {"[g", 0, "h", "a label in the middle changed"},
      {".-.", 1, "x", "a cross for a fork in the middle"},
      {"", 3, "", "the first column cut"},
      {"", 0, "-.", "a column typed at the start"},
  };
  for (const auto& e : edits) {
    const QString before = Term(0);
    const QString line = Ed()->document()->firstBlock().text();
    QTextCursor cursor(Ed()->document());
    cursor.setPosition(e.after ? static_cast<int>(line.indexOf(QLatin1String(e.after)) + std::strlen(e.after))
                               : static_cast<int>(line.size()));
    ASSERT_TRUE(!e.after || line.contains(QLatin1String(e.after))) << e.what;
    Ed()->setTextCursor(cursor);
    Ed()->setFocus();
    for (int i = 0; i < e.erased; ++i) QTest::keyClick(Ed(), Qt::Key_Delete);
    for (const char* c = e.typed; *c; ++c) {
      if (*c == '\b')
        QTest::keyClick(Ed(), Qt::Key_Backspace);
      else
        QTest::keyClicks(Ed(), QString(QChar::fromLatin1(*c)));
    }
    ASSERT_NE(Term(0), before) << e.what;
    ExpectShownAsAfresh(e.what);
  }
}
