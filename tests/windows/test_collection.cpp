/*
 * Drives the window that keeps a list of proof files through its click handlers, menu actions and
 * key presses, and checks the list that results. The fixture builds the form on scripted dialogs,
 * a plain widget in place of the editor window and a load function that just notes the names it is
 * given. A test typically adds files from a test folder, sets the focused or the selected rows,
 * runs one command, and reads back the entries or the recorded questions. The two kinds of row are
 * kept apart: breaks and drags go by the focused row, closing and switching to the single window
 * by the selected ones.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <sys/stat.h>

#include <cstdio>

#include "FMULT/file_list.h"
#include "FMULT/multiple_form.h"
#include "FMULT/my_drag_object.h"
#include "platform/file_names.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/doubles/scripted_print_dialogs.h"
#include "tests/windows/window_test_files.h"

namespace {

class CollectionTest : public ::testing::Test {
 protected:
  // The load function notes the name and reports success, so no proof is really opened.
  CollectionTest() : form_(&editor_, {dialogs_, shell_, printDialogs_}, [this](const QString& name) {
    loaded_ << name;
    return true;
  }) {}

  // Lists A, B and C (readable proofs), each under its own name.
  void ListABC() {
    for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(form_.AddFile(files_.Proof(name)));
  }
  QStringList Names() const {
    QStringList names;
    // Entries are full paths, of which the part after the last slash is kept. A break is the entry
    // "-" and is passed through as it is.
    for (const QString& entry : form_.Entries()) names << (entry == "-" ? entry : entry.section('/', -1));
    return names;
  }
  void Focus(int row) { form_.FileList()->setCurrentRow(row); }
  // Replaces the selection but does not move the focused row, so a test that needs both has to set
  // both.
  void Select(std::initializer_list<int> rows) {
    form_.FileList()->clearSelection();
    for (int row : rows) form_.FileList()->item(row)->setSelected(true);
  }

  TTestFolder files_;
  QWidget editor_;
  TScriptedDialogs dialogs_;
  TRecordingShell shell_;
  TScriptedPrintDialogs printDialogs_;
  QStringList loaded_;
  // Declared last on purpose: members are built in the order of their declaration and destroyed in
  // reverse, so the editor widget, the dialogs and the list of names exist for as long as the form
  // that uses them.
  TMultipleForm form_;
};

TEST_F(CollectionTest, AFileChosenTwiceIsListedOnceWithoutAMessage) {
  const QString a = files_.Proof("a.eq");
  // One reply for each time the dialog opens, both naming the same file. The second choice changes
  // nothing and is not treated as an error.
  dialogs_.openReplies = {{a}, {a}};
  form_.FileOpenClick();
  form_.FileOpenClick();
  EXPECT_EQ(form_.Entries(), QStringList{a});
  EXPECT_TRUE(dialogs_.asked.empty());
  ASSERT_EQ(dialogs_.openRequests.size(), 2u);
  EXPECT_TRUE(dialogs_.openRequests[0].multiple);
  EXPECT_EQ(dialogs_.openRequests[0].filter, "Equations (*.eq)");
}

TEST_F(CollectionTest, UnreadableChoicesAreReportedOnceOrAsSome) {
  const QString good = files_.Proof("good.eq"), bad1 = files_.Junk("bad1.eq"), bad2 = files_.Junk("bad2.eq");
  // Two of the three files fail, which gives a single message without names, while the readable
  // file between them is still listed. With one failure, as in the second call, the message names
  // the file.
  form_.AddDialogFiles({bad1, good, bad2});
  EXPECT_EQ(form_.Entries(), QStringList{good});
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(dialogs_.asked[0].text, "Could not open some files");
  EXPECT_EQ(dialogs_.asked[0].caption, "File Open");

  form_.AddDialogFiles({files_.Proof("other.eq"), bad2});
  ASSERT_EQ(dialogs_.asked.size(), 2u);
  EXPECT_EQ(dialogs_.asked[1].text, "Could not open file " + bad2);
}

TEST_F(CollectionTest, OnlyRegularFilesAreListed) {
  const QString fifo = files_.Path("pipe.eq");
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  // A pipe without a writer would block the window, /dev/zero never ends.
  for (const QString& path : {fifo, QStringLiteral("/dev/zero"), files_.Path("")}) {
    dialogs_.asked.clear();
    form_.AddDialogFiles({path});
    EXPECT_TRUE(form_.Entries().isEmpty()) << path.toStdString();
    ASSERT_EQ(dialogs_.asked.size(), 1u);
    EXPECT_EQ(dialogs_.asked[0].text, "Could not open file " + path + "\nnot a regular file");
  }
}

TEST_F(CollectionTest, ANameThatIsNotUtf8IsListed) {
  const std::string written = FileNameToBytes(files_.Proof("a.eq"));
  std::string bytes = written;
  // The name a.eq is the last four bytes of the path, so this replaces the a. The byte E9 followed
  // by a dot is not valid UTF-8, and a plain conversion to QString and back would lose it.
  bytes[bytes.size() - 4] = '\xE9';  // a.eq becomes a Latin-1 name
  ASSERT_EQ(std::rename(written.c_str(), bytes.c_str()), 0);
  EXPECT_TRUE(form_.AddFile(FileNameFromBytes(bytes)));
  ASSERT_EQ(form_.Entries().size(), 1);
  // The listed name has to turn back into exactly the bytes on disk, or the file could not be
  // opened from the list later.
  EXPECT_EQ(FileNameToBytes(form_.Entries()[0]), bytes);
}

TEST_F(CollectionTest, ABreakGoesInFrontOfTheFocusedEntryWhereAllowed) {
  ListABC();
  Focus(1);
  form_.FileInsertBreakClick();
  EXPECT_EQ(Names(), (QStringList{"A", "-", "B", "C"}));
  Focus(2);  // B again: a break before it already
  form_.FileInsertBreakClick();
  Focus(0);  // never a break first
  form_.FileInsertBreakClick();
  Focus(1);  // the break itself
  form_.FileInsertBreakClick();
  EXPECT_EQ(Names(), (QStringList{"A", "-", "B", "C"}));
}

TEST_F(CollectionTest, ADraggedEntryLandsInFrontOfTheEntryDroppedOn) {
  struct Case {
    int dragged;
    int droppedOn;  // -1: below the last entry
    QStringList after;
  };
  // The entry goes in front of the one it is dropped on: A dropped on C gives B, A, C. B dropped
  // on C, or on itself, is already in its place and nothing moves.
  const Case cases[] = {
      {0, 2, {"B", "A", "C"}}, {2, 0, {"C", "A", "B"}}, {0, -1, {"B", "C", "A"}},
      {1, 1, {"A", "B", "C"}}, {1, 2, {"A", "B", "C"}}, {2, 1, {"A", "C", "B"}},
  };
  // The drop points are taken from the rows' rectangles, so the list is shown first to have them
  // laid out.
  form_.show();
  for (const Case& c : cases) {
    form_.FileList()->clear();
    ListABC();
    Focus(c.dragged);
    const auto drag = form_.FileListStartDrag();
    ASSERT_EQ(drag->itemIndex, c.dragged);
    QListWidget* list = form_.FileList();
    // Row 2 is the last entry; 20 pixels below its lower edge there is no row, which stands for
    // the end of the list.
    const QPoint at = c.droppedOn < 0 ? list->visualItemRect(list->item(2)).bottomLeft() + QPoint(2, 20)
                                      : list->visualItemRect(list->item(c.droppedOn)).center();
    form_.FileListDragDrop(*drag, at);
    EXPECT_EQ(Names(), c.after) << c.dragged << " onto " << c.droppedOn;
  }
}

TEST_F(CollectionTest, CloseRemovesTheSelectedEntriesAndUpdatesTheMenus) {
  EXPECT_FALSE(form_.PrintAction()->isEnabled());
  EXPECT_FALSE(form_.ListAxiomsAction()->isEnabled());
  ListABC();
  EXPECT_TRUE(form_.PrintAction()->isEnabled());
  EXPECT_TRUE(form_.ListAxiomsAction()->isEnabled());
  Select({0, 2});
  EXPECT_TRUE(form_.CloseAction()->isEnabled());
  form_.FileCloseClick();
  EXPECT_EQ(Names(), QStringList{"B"});
  // Closing leaves nothing selected, so Close is disabled. B is now the first entry, where no
  // break may go.
  EXPECT_FALSE(form_.CloseAction()->isEnabled());
  EXPECT_FALSE(form_.InsertBreakAction()->isEnabled());
  Select({0});
  form_.FileCloseClick();
  EXPECT_FALSE(form_.PrintAction()->isEnabled());
  EXPECT_FALSE(form_.ListAxiomsAction()->isEnabled());
}

TEST_F(CollectionTest, AClosedFileCanBeAddedAgainAndTheFocusMovesOn) {
  ListABC();
  const QString a = form_.Entries()[0];
  // The focused entry B is among those removed, so the focus has to pass to what is left: C, now
  // at row 0.
  Focus(1);
  Select({0, 1});
  form_.FileCloseClick();
  EXPECT_EQ(Names(), QStringList{"C"});
  EXPECT_EQ(form_.FileList()->currentRow(), 0);
  EXPECT_TRUE(form_.AddFile(a));
  EXPECT_EQ(Names(), (QStringList{"C", "A"}));
  // Adding a file that is already listed also returns true, so the result tells that the file is
  // readable and not that the list grew.
  EXPECT_TRUE(form_.AddFile(a));
  EXPECT_EQ(Names(), (QStringList{"C", "A"}));
}

TEST_F(CollectionTest, KeysDeleteOpenAndInsertBreaks) {
  ListABC();
  form_.show();
  QListWidget* list = form_.FileList();
  list->setFocus();
  Focus(1);
  QTest::keyClick(list, Qt::Key_Minus);
  EXPECT_EQ(Names(), (QStringList{"A", "-", "B", "C"}));
  // After the minus key, rows 0 and 1 are A and the new break, so this also shows that Delete
  // removes breaks like files.
  Select({0, 1});
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(Names(), (QStringList{"B", "C"}));
  QTest::keyClick(list, Qt::Key_Insert);
  EXPECT_EQ(dialogs_.openRequests.size(), 1u);
}

TEST_F(CollectionTest, SingleOpensTheFirstSelectedEntryAndSwitchesWindows) {
  ListABC();
  form_.TakePlaceOf(&editor_);
  EXPECT_TRUE(form_.isVisible());
  EXPECT_FALSE(editor_.isVisible());
  // Selected in reverse on purpose: the first entry by its row counts, not by the order of
  // selection, so B at row 1 is loaded and C is not.
  Select({2, 1});
  // The window is moved before switching, because the editor has to take over the form's place and
  // size when it appears.
  form_.setGeometry(40, 50, 420, 330);
  form_.FileSingleClick();
  ASSERT_EQ(loaded_.size(), 1);
  EXPECT_TRUE(loaded_[0].endsWith("/B"));
  EXPECT_FALSE(form_.isVisible());
  EXPECT_TRUE(editor_.isVisible());
  EXPECT_EQ(editor_.geometry(), QRect(40, 50, 420, 330));
}

TEST_F(CollectionTest, SingleWithNothingSelectedOnlySwitches) {
  ListABC();
  form_.FileList()->clearSelection();
  // With no entry to load, the load function must not be called at all, yet the editor window
  // still appears.
  form_.FileSingleClick();
  EXPECT_TRUE(loaded_.isEmpty());
  EXPECT_TRUE(editor_.isVisible());
}

TEST_F(CollectionTest, ExitClosesTheWindow) {
  form_.show();
  form_.FileExitClick();
  EXPECT_FALSE(form_.isVisible());
}

}  // namespace
