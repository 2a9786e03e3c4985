// File > Open Recent, kept in the settings beside the remembered folder.
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "tests/windows/editor_fixture.h"
#include "platform/file_names.h"
#include "platform/settings.h"

namespace {
// A proof of one step with the term "-.-". The leading 1 is the number of steps, and lines end in
// CR LF.
const QByteArray kOneStep = "1\r\n0,(0,1),-1,0,0\r\n\r\n-.-\r\n";
}  // namespace

class RecentFilesTest : public EditorTest {
 protected:
  // The list lives in the settings and outlasts a window, so each test begins by emptying it.
  // Otherwise files of an earlier test would take up places.
  void SetUp() override {
    EditorTest::SetUp();
    Settings::SetRecentFiles({});
  }
  QMenu* Recent() { return Editor().findChild<QMenu*>(QStringLiteral("FileRecent")); }
  // The texts as the menu holds them, with the & before the digit and with a literal & doubled.
  QStringList Entries() {
    QStringList texts;
    for (const QAction* action : Recent()->actions()) texts << action->text();
    return texts;
  }
  // Counts from 0 for the file used last, so Entry(0) is the one shown as "&1". The index has to
  // be within the list.
  QAction* Entry(int i) { return Recent()->actions().at(i); }
};

TEST_F(RecentFilesTest, OpenedAndSavedFilesComeFirstEightAtMostAndAreKept) {
  TSingleForm& editor = Start();
  EXPECT_TRUE(Entries().isEmpty());
  EXPECT_FALSE(Recent()->isEnabled());
  // Nine files for eight places: p0, the oldest, drops out and p8 stands first.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(editor.LoadFile(WriteFile(QStringLiteral("p%1.eq").arg(i), kOneStep)));
  EXPECT_EQ(Entries(), (QStringList{"&1 p8.eq", "&2 p7.eq", "&3 p6.eq", "&4 p5.eq", "&5 p4.eq", "&6 p3.eq", "&7 p2.eq",
                                    "&8 p1.eq"}));
  EXPECT_EQ(Entry(0)->toolTip(), PathOf("p8.eq"));
  // p3 is already listed and moves to the front instead of appearing twice. Saving under a new
  // name then adds an entry, which pushes out p1 and keeps the size at 8.
  ASSERT_TRUE(editor.LoadFile(PathOf("p3.eq")));
  dialogs.saveReplies = {PathOf("saved & named.eq")};
  ASSERT_TRUE(editor.SaveDocumentAs());
  // A single & in a menu text marks the shortcut letter, so the one in the file name has to be
  // doubled to be seen.
  EXPECT_EQ(Entries().mid(0, 3), (QStringList{"&1 saved && named.eq", "&2 p3.eq", "&3 p8.eq"}));
  EXPECT_EQ(Entries().size(), 8);

  // A new start of the program offers the same list.
  Start();
  EXPECT_EQ(Entries().mid(0, 2), (QStringList{"&1 saved && named.eq", "&2 p3.eq"}));
}

TEST_F(RecentFilesTest, AFileOpenedByARelativeNameIsKeptByItsWholePath) {
  WriteFile("here.eq", kOneStep);
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Folder()));
  TSingleForm& editor = Start({"here.eq"});
  // Put back before the next assertion can leave the test, since the current folder belongs to the
  // whole process. The list is read after that, so the whole path must have been worked out while
  // the window opened the file.
  QDir::setCurrent(before);
  ASSERT_EQ(editor.FileName(), "here.eq");
  EXPECT_EQ(Settings::RecentFiles(), QStringList{PathOf("here.eq")});
}

TEST_F(RecentFilesTest, ChoosingAnEntryOpensItAfterTheCloseQuery) {
  TSingleForm& editor = Start();
  const QString path = WriteFile("a.eq", kOneStep);
  ASSERT_TRUE(editor.LoadFile(path));
  ASSERT_TRUE(editor.NewDocument());
  // The click leaves an unsaved change in the new document. Without it, opening the entry would
  // have nothing to ask about.
  Key()->click();
  dialogs.answers = {TAnswer::kCancel};
  Entry(0)->trigger();
  EXPECT_TRUE(editor.FileName().isEmpty()) << "cancelled";
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Close file");
  // No drops the change, so the same entry now opens.
  dialogs.answers = {TAnswer::kNo};
  Entry(0)->trigger();
  EXPECT_EQ(editor.FileName(), path);
  EXPECT_EQ(Term(0), "-.-");
}

TEST_F(RecentFilesTest, AnEntryWhoseFileIsGoneIsToldAndLeavesTheList) {
  TSingleForm& editor = Start();
  const QString gone = WriteFile("gone.eq", kOneStep);
  const QString kept = WriteFile("kept.eq", kOneStep);
  ASSERT_TRUE(editor.LoadFile(gone));
  ASSERT_TRUE(editor.LoadFile(kept));
  ASSERT_TRUE(QFile::remove(gone));
  dialogs.answers = {TAnswer::kOk};
  // kept.eq was opened last and is entry 0, so entry 1 is the file just removed.
  Entry(1)->trigger();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].text, "Unable to open file " + gone);
  EXPECT_EQ(Entries(), QStringList{"&1 kept.eq"});
  EXPECT_EQ(editor.FileName(), kept);
}

TEST_F(RecentFilesTest, FilesOfTheSameNameShowTheirFolders) {
  TSingleForm& editor = Start();
  // The folder has to be there before a file is written into it below.
  ASSERT_TRUE(QDir(Folder()).mkdir("other"));
  const QString first = WriteFile("same.eq", kOneStep);
  const QString second = WriteFile("other/same.eq", kOneStep);
  ASSERT_TRUE(editor.LoadFile(first));
  ASSERT_TRUE(editor.LoadFile(second));
  ASSERT_TRUE(editor.LoadFile(WriteFile("alone.eq", kOneStep)));
  // The two files called same.eq are told apart by their paths, while alone.eq keeps its short
  // name.
  EXPECT_EQ(Entries(), (QStringList{"&1 alone.eq", "&2 " + second, "&3 " + first}));
}

TEST_F(RecentFilesTest, NamesThatAreNotUtf8KeepTheirBytes) {
  // The byte E9 with a dot after it is not valid UTF-8, so an ordinary conversion to text would
  // lose it. The dot also ends the hex escape, as it is no hex digit.
  const QString name = FileNameFromBytes(Folder().toStdString() + "caf\xE9.eq");
  Settings::SetRecentFiles({name});
  // Reads the settings directly to see the stored form, a list of byte arrays.
  // Settings::RecentFiles() alone would show just that writing and reading agree.
  const QVariantList stored = QSettings(QStringLiteral("Ostrak"), QStringLiteral("Vantik")).value("RecentFiles").toList();
  ASSERT_EQ(stored.size(), 1);
  EXPECT_EQ(stored[0].toByteArray().toStdString(), Folder().toStdString() + "caf\xE9.eq");
  EXPECT_EQ(Settings::RecentFiles(), QStringList{name});
}
