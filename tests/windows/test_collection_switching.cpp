/*
 * Checks how the single editor and the collection window take turns: which one is visible, where
 * it stands and which files it holds. The editor gets a factory for the collection through its
 * services, and the tests look the finished window up among the application's top level widgets.
 * Both windows share the scripted dialogs, whose recorded requests show whether Open ran.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include "FMAIN/single_form.h"
#include "FMULT/collection_window_link.h"
#include "FMULT/file_list.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/doubles/scripted_print_dialogs.h"
#include "tests/windows/window_test_files.h"

namespace {

class CollectionSwitchingTest : public ::testing::Test {
 protected:
  TEditorServices Services() {
    return {dialogs_, shell_, MakeCollectionWindowFactory({dialogs_, shell_, printDialogs_})};
  }
  static TMultipleForm* Collection() {
    // Finds the collection by its type, since the editor makes it and the test holds no pointer to
    // it; null means that none exists yet.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* form = qobject_cast<TMultipleForm*>(widget)) return form;
    return nullptr;
  }

  TTestFolder files_;
  TScriptedDialogs dialogs_;
  TRecordingShell shell_;
  TScriptedPrintDialogs printDialogs_;
};

TEST_F(CollectionSwitchingTest, StartingWithMShowsOnlyTheCollectionAndItsOpenDialog) {
  const QString a = files_.Proof("a.eq");
  // One reply for one Open dialog, choosing one file. It has to be in place before the editor is
  // built, because "-m" opens the dialog during construction.
  dialogs_.openReplies = {{a}};
  TSingleForm editor(Services(), {"-m"});
  ASSERT_TRUE(editor.CollectionWindowShown());
  EXPECT_FALSE(editor.isVisible());
  TMultipleForm* collection = Collection();
  ASSERT_NE(collection, nullptr);
  EXPECT_EQ(collection->Entries(), QStringList{a});
  EXPECT_EQ(collection->windowTitle(), "Closed Proofs");
}

// The editor was never on screen, so it has no place to pass on: the
// collection window takes its size and leaves its position to the window
// manager instead of standing at the screen's corner.
TEST_F(CollectionSwitchingTest, StartedWithMTheCollectionIsPlacedLikeAnyNewWindow) {
  TSingleForm editor(Services(), {"-m"});
  TMultipleForm* collection = Collection();
  ASSERT_NE(collection, nullptr);
  ASSERT_TRUE(collection->isVisible());
  // Qt sets this attribute once a window is given an explicit position, so its absence shows that
  // only the size was passed on.
  EXPECT_FALSE(collection->testAttribute(Qt::WA_Moved));
  EXPECT_EQ(collection->size(), editor.size());

  collection->setGeometry(60, 70, 450, 300);
  collection->FileSingleClick();
  EXPECT_EQ(editor.geometry(), QRect(60, 70, 450, 300));
}

TEST_F(CollectionSwitchingTest, SingleAndMultipleTakeTurnsAtTheSamePlace) {
  const QString a = files_.Proof("a.eq"), b = files_.Proof("b.eq");
  TSingleForm editor(Services(), {a});
  editor.show();
  editor.setGeometry(30, 40, 500, 360);
  editor.FileMultipleClick();  // lists the editor's file; the list was empty: Open runs
  TMultipleForm* collection = Collection();
  ASSERT_NE(collection, nullptr);
  EXPECT_TRUE(collection->isVisible());
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(collection->geometry(), editor.geometry());
  EXPECT_EQ(collection->Entries(), QStringList{a});
  EXPECT_EQ(dialogs_.openRequests.size(), 1u);

  collection->AddFile(b);
  // Row 1 is b.eq; the selected entry is the one the editor opens on the way back.
  collection->FileList()->item(1)->setSelected(true);
  collection->setGeometry(60, 70, 450, 300);
  collection->FileSingleClick();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_FALSE(collection->isVisible());
  EXPECT_EQ(editor.FileName(), b);
  EXPECT_EQ(editor.geometry(), QRect(60, 70, 450, 300));

  editor.FileMultipleClick();  // the list is kept; no Open dialog this time
  // The editor now holds b.eq, which is listed already, so it is not added a second time.
  EXPECT_EQ(collection->Entries(), (QStringList{a, b}));
  EXPECT_EQ(dialogs_.openRequests.size(), 1u);
}

}  // namespace
