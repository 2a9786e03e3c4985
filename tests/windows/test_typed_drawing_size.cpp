// A typed term that changes the drawing's size: the box shows the new
// drawing on the background, with nothing left of the old one around it.
#include <QTest>
#include <QTextCursor>

#include "tests/windows/editor_fixture.h"

namespace {

class TypedDrawingSizeTest : public EditorTest {
 protected:
  void StartWith(const QByteArray& term) {
    Start({WriteFile("term.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + term + "\r\n")});
  }
};

}  // namespace

TEST_F(TypedDrawingSizeTest, TheOldDrawingLeavesNothingAroundTheNewOne) {
  const struct {
    const char* term;
    const char* typed;  // at the end of the term; \b takes back a character
    const char* what;
  } edits[] = {
      {"<.[f].x.>", "-", "a wire under the last join: taller"},
      {"<.[f].x.>-", "\b", "that wire taken back: shorter"},
      {"<.[f].x.>.<.[f].x.>", "\b\b\b\b\b\b\b\b\b\b", "half the columns taken back: narrower"},
      {"-", ".<.[f].x.>", "columns typed after a wire: wider"},
      {"-.-.-", "\b\b", "a wire taken back: narrower"},
      {"<.>.<.>", "\b\b\b\b", "a fork and a join taken back: narrower"},
  };
  for (const auto& e : edits) {
    StartWith(e.term);
    Shown();
    QTextCursor cursor(Ed()->document());
    cursor.movePosition(QTextCursor::EndOfBlock);
    Ed()->setTextCursor(cursor);
    Ed()->setFocus();
    for (const char* c = e.typed; *c; ++c) {
      if (*c == '\b')
        QTest::keyClick(Ed(), Qt::Key_Backspace);
      else
        QTest::keyClicks(Ed(), QString(QChar::fromLatin1(*c)));
    }
    ASSERT_NE(Term(0), QString::fromLatin1(e.term)) << e.what;
    ExpectShownAsAfresh(e.what);
    TearDown();
    SetUp();
  }
}
