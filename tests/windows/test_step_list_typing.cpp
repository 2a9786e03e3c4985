// The step list while a term is typed: the row keeps the picture it shows
// until the typing pauses, then shows the typed term's, as a list drawn
// afresh would.
#include <QApplication>
#include <QListView>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <QTextCursor>

#include "FMAIN/step_list_model.h"
#include "FMAIN/step_thumbnails.h"
#include "tests/windows/crosses_and_bangs_proof.h"
#include "tests/windows/editor_fixture.h"

namespace {

class StepListTypingTest : public EditorTest {
 protected:
  QListView* List() { return Editor().findChild<QListView*>(QStringLiteral("StepList")); }
  QModelIndex Row(int row) { return List()->model()->index(row, 0); }
  // The row's lower part, where its picture is drawn (the mark above
  // changes while the step is checked again).
  // As the list draws it now, or as the screen shows it.
  QImage RowPicture(int row, bool onScreen = false) {
    const QRect rect = List()->visualRect(Row(row));
    QImage whole;
    if (onScreen) {
      QApplication::processEvents();
      QWindow* window = Editor().windowHandle();
      whole = window->screen()->grabWindow(window->winId()).toImage().copy(
          QRect(List()->viewport()->mapTo(&Editor(), rect.topLeft()), rect.size()));
    } else {
      whole = List()->viewport()->grab(rect).toImage();
    }
    const int height = TStepThumbnails::kHeight;
    return whole.copy(0, whole.height() - height, whole.width(), height).convertToFormat(QImage::Format_RGB32);
  }

  bool MarksKnown() {
    return QTest::qWaitFor([this] {
      for (int row = 0; row < List()->model()->rowCount(); ++row)
        if (static_cast<TStepMark::Kind>(Row(row).data(TStepListModel::kMarkRole).toInt()) == TStepMark::Kind::kUnknown)
          return false;
      return true;
    }, 20000);
  }

  void ClickRow(int row) { QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualRect(Row(row)).center()); }

  // The shown step's term typed over, key by key.
  void TypeTerm(const QString& term) {
    QTextCursor cursor(Ed()->document());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Ed()->setTextCursor(cursor);
    QTest::keyClicks(Ed(), term);
  }

  // Past the pause after typing, with the list painted again.
  static void WaitPastThePause() { QTest::qWait(TStepThumbnails::kPauseMs * 2); }
};

// Step 3 of the proof comes before a hand-made step, so its term can be typed.
constexpr int kTypedRow = 3;

}  // namespace

TEST_F(StepListTypingTest, TheRowKeepsItsPictureWhileTypingAndShowsTheTypedTermOncePaused) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  ASSERT_TRUE(MarksKnown());
  ClickRow(kTypedRow);
  ASSERT_FALSE(Ed()->isReadOnly());
  const QImage before = RowPicture(kTypedRow);

  TypeTerm(QStringLiteral("<.>"));
  ASSERT_EQ(Editor().Proof().Step(kTypedRow)->grid->ToText(), "<.>");
  QApplication::processEvents();
  EXPECT_EQ(RowPicture(kTypedRow), before) << "the picture was drawn again before the typing paused";

  // The marks first, so that only the pause makes the row drawn again.
  ASSERT_TRUE(MarksKnown());
  WaitPastThePause();
  const QImage typed = RowPicture(kTypedRow, true);
  EXPECT_NE(typed, before) << "the screen does not show the typed term's picture once the typing paused";

  // The same proof read from a file draws the row afresh.
  QByteArray proof = kCrossesAndBangs;
  proof.replace("-!-.-_--.-)-", "<.>");
  ASSERT_TRUE(Editor().LoadFile(WriteFile("typed.eq", proof)));
  ASSERT_TRUE(MarksKnown());
  ClickRow(kTypedRow);
  QApplication::processEvents();
  EXPECT_EQ(RowPicture(kTypedRow), typed) << "the row shows otherwise than a list drawn afresh";
}

TEST_F(StepListTypingTest, AChangeThatTakesStepsDrawsTheTypedRowAtOnce) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  ASSERT_TRUE(MarksKnown());
  ClickRow(kTypedRow);
  const QImage before = RowPicture(kTypedRow);
  TypeTerm(QStringLiteral("<.>"));
  // The hand-made step after it deleted before the typing paused: no row
  // shows a picture of another term.
  ClickRow(kTypedRow + 1);
  dialogs.answers = {TAnswer::kOk};
  Action("EditDelete")->trigger();
  ASSERT_EQ(List()->model()->rowCount(), kTypedRow + 1);
  ClickRow(kTypedRow);
  QApplication::processEvents();
  EXPECT_NE(RowPicture(kTypedRow), before) << "the typed row still shows the term it had";
}
