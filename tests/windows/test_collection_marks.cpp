/*
 * Follows the mark, an icon with a tooltip, that the collection window puts on a listed file whose
 * proof fails its check or cannot be read. The tests write proof files into a folder, add them to
 * the form and read the marks off the list items. Adding a file, showing the window and listing
 * the axioms each bring marks up to date, so a test that rewrites a file must do one of the latter
 * two before it looks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <cstdio>
#include <string>

#include "FMULT/file_list.h"
#include "FMULT/multiple_form.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/doubles/scripted_print_dialogs.h"
#include "tests/windows/window_test_files.h"

namespace {

// "<.>" undone by "line." to "-.-", then A1 to "-": every rule step follows.
const std::string kHolds =
    "3\n1,(0,1),0,2,0\n\n<.>\n0,(0,1),1,2,49\nline.  <.> = -.-\n-.-\n"
    "1,(0,1),-1,2,5\nA1.  col.id.col = col.col\n-\n";

// The same proof with a last term that A1 does not give.
std::string Failing() {
  std::string text = kHolds;
  // The pattern takes in both line breaks, so it matches only a line that is "-" alone, never
  // "-.-"; that is the proof's final term.
  return text.replace(text.rfind("\n-\n"), 3, "\n-.-\n");
}

class CollectionMarksTest : public ::testing::Test {
 protected:
  CollectionMarksTest() : form_(&editor_, {dialogs_, shell_, printDialogs_}, [](const QString&) { return true; }) {}

  QListWidgetItem& Entry(int row) const { return *form_.FileList()->item(row); }
  static bool Marked(const QListWidgetItem& entry) { return !entry.icon().isNull(); }

  // The form is handed the editor and the doubles, so they stand before it: members are built in
  // this order and destroyed in reverse.
  TTestFolder files_;
  QWidget editor_;
  TScriptedDialogs dialogs_;
  TRecordingShell shell_;
  TScriptedPrintDialogs printDialogs_;
  TMultipleForm form_;
};

TEST_F(CollectionMarksTest, AProofThatFailsItsCheckIsMarkedWithTheReason) {
  ASSERT_TRUE(form_.AddFile(files_.Write("holds.eq", kHolds)));
  ASSERT_TRUE(form_.AddFile(files_.Write("fails.eq", Failing())));
  ASSERT_TRUE(form_.AddFile(files_.Proof("start.eq")));
  EXPECT_FALSE(Marked(Entry(0)));
  EXPECT_EQ(Entry(0).toolTip(), "");
  EXPECT_TRUE(Marked(Entry(1)));
  // Steps count from 0, so step 2 is the third one, whose numbers line ends in rule 5.
  EXPECT_EQ(Entry(1).toolTip(), "step 2: rule 5 \"A1.  col.id.col = col.col\" gives -, not -.-");
  EXPECT_FALSE(Marked(Entry(2)));
  EXPECT_TRUE(dialogs_.asked.empty()) << "a failing proof is listed without a question";
}

// A listed file may be cut short, removed or mended while the editor is on
// screen; showing the collection again brings each mark up to date.
TEST_F(CollectionMarksTest, ShowingTheWindowMarksFilesThatNoLongerReadOrNowHold) {
  const QString cut = files_.Write("cut.eq", kHolds), gone = files_.Write("gone.eq", kHolds);
  const QString mended = files_.Write("mended.eq", Failing());
  for (const QString& name : {cut, gone, mended}) ASSERT_TRUE(form_.AddFile(name));
  // The text still announces 3 steps but now stops before the third one's numbers line.
  files_.Write("cut.eq", kHolds.substr(0, kHolds.find("1,(0,1),-1")));
  ASSERT_EQ(std::remove(gone.toLocal8Bit().constData()), 0);
  files_.Write("mended.eq", kHolds);

  form_.show();
  EXPECT_TRUE(Marked(Entry(0)));
  EXPECT_EQ(Entry(0).toolTip(), "cannot be read: its numbers line is missing or does not begin with a number");
  EXPECT_TRUE(Marked(Entry(1)));
  EXPECT_EQ(Entry(1).toolTip(), "cannot be read: No such file or directory");
  EXPECT_FALSE(Marked(Entry(2)));
  EXPECT_EQ(Entry(2).toolTip(), "");
}

TEST_F(CollectionMarksTest, ListingTheAxiomsMarksWhatItReads) {
  const QString proof = files_.Write("p.eq", kHolds);
  ASSERT_TRUE(form_.AddFile(proof));
  ASSERT_TRUE(form_.AddFile(files_.Proof("q.eq")));
  form_.FileList()->setCurrentRow(1);
  // The break goes in at the current row, 1, and pushes q.eq down to row 2.
  form_.FileInsertBreakClick();
  ASSERT_EQ(Entry(1).text(), "-");
  files_.Write("p.eq", Failing());
  // The axiom window is modal: close it once it is up.
  QTimer::singleShot(0, [] {
    if (QWidget* shown = QApplication::activeModalWidget()) shown->close();
  });
  form_.FileListAxiomsClick();
  EXPECT_TRUE(Marked(Entry(0)));
  EXPECT_NE(Entry(0).toolTip().indexOf("step 2: "), -1) << Entry(0).toolTip().toStdString();
  EXPECT_FALSE(Marked(Entry(1)));
  EXPECT_FALSE(Marked(Entry(2)));
}

}  // namespace
