// Start-up variants of the command line and the state of a new document.
#include <QTest>

#include "tests/windows/editor_fixture.h"
#include "platform/settings.h"

namespace {
// Starts the editor with different argument lists and checks what a user first meets: the
// document, the caption, the focus, the enabled commands and any message. Start takes the
// arguments and, as its second parameter, whether a collection window is available. The fixture's
// dialogs answer from queued replies and record the requests, so an empty `asked` means that no
// message came up. Two later tests cover the folder remembered from one start to the next and the
// menu captions.
const QByteArray kTwoSteps = "2\r\n1,(0,1),0,1,0\r\n\r\n-.-\r\n1,(0,1),0,1,1\r\nManual\r\n-.-\r\n";
}

TEST_F(EditorTest, WithoutArgumentsShowsTheStartingTermSelectedForTyping) {
  TSingleForm& editor = Start();
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - [Unnamed]");
  EXPECT_EQ(StepNum()->text(), "0.");
  EXPECT_EQ(Ed()->toPlainText(), "<-.-[t].>-\n");
  // The text box holds the term, a line break and the comment; only the term is selected, so
  // typing replaces it and leaves the break in place.
  EXPECT_EQ(Ed()->textCursor().selectedText(), "<-.-[t].>-");
  EXPECT_FALSE(Ed()->isReadOnly());
  EXPECT_EQ(QApplication::focusWidget(), Ed());
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(Action("EditUndo")->text(), "Undo");
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
  EXPECT_EQ(Action("EditRedo")->text(), "Redo");
  EXPECT_FALSE(Action("EditRedo")->isEnabled());
  EXPECT_FALSE(Action("EditDelete")->isEnabled());
  EXPECT_EQ(Action("EditCopy")->text(), "Copy");
  EXPECT_TRUE(Action("EditCut")->isEnabled());
  EXPECT_TRUE(Action("EditPaste")->isEnabled());
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(EditorTest, OneArgumentOpensThatFileReadyForTheStepKeys) {
  const QString path = WriteFile("two steps.eq", kTwoSteps);
  TSingleForm& editor = Start({path});
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - two steps");
  EXPECT_EQ(editor.FileName(), path);
  EXPECT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_EQ(editor.CurrentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), Panel());
  // The panel has the focus here and Copy is offered for the picture; with the focus in the text
  // box, as after a start without arguments, it reads plain Copy.
  EXPECT_EQ(Action("EditCopy")->text(), "Copy picture");
}

TEST_F(EditorTest, TwoArgumentsOpenNothing) {
  const QString path = WriteFile("a.eq", kTwoSteps);
  // Both paths name a readable file, so the number of arguments alone keeps them from being
  // opened, and no message tells of it.
  TSingleForm& editor = Start({path, path});
  EXPECT_TRUE(editor.FileName().isEmpty());
  EXPECT_EQ(Term(0), "<-.-[t].>-");
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(EditorTest, AnUnreadableArgumentSaysSoAndKeepsTheNewDocument) {
  TSingleForm& editor = Start({PathOf("missing.eq")});
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Bad filename");
  EXPECT_EQ(dialogs.asked[0].text, "Unable to open file " + PathOf("missing.eq"));
  EXPECT_TRUE(editor.FileName().isEmpty());
  EXPECT_EQ(Term(0), "<-.-[t].>-");
}

TEST_F(EditorTest, TheCollectionSwitchShowsOnlyTheCollectionWithItsOpenDialog) {
  for (const char* flag : {"-m", "/m"}) {
    TSingleForm& editor = Start({QString::fromLatin1(flag)}, true);
    ASSERT_NE(collection, nullptr) << flag;
    EXPECT_TRUE(editor.CollectionWindowShown()) << flag;
    EXPECT_TRUE(editor.isHidden()) << flag;
    EXPECT_EQ(collection->openCommands, 1) << flag;
    // Cleared so that the check at the top of the next round can only pass if that start made a
    // collection window of its own.
    collection = nullptr;
  }
}

TEST_F(EditorTest, TheCollectionSwitchIsCaseSensitive) {
  // A collection window is on offer, yet -M is taken for a file name and fails as one.
  Start({"-M"}, true);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Bad filename");
  EXPECT_EQ(collection, nullptr);
}

TEST_F(EditorTest, WithoutACollectionWindowTheSwitchLeavesTheEditorShown) {
  TSingleForm& editor = Start({"-m"});
  EXPECT_FALSE(editor.isHidden());
  EXPECT_FALSE(Action("FileMultiple")->isEnabled());
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(EditorTest, TheRememberedFolderIsOfferedByBothDialogsAtTheNextStart) {
  const QString path = WriteFile("a.eq", kTwoSteps);
  Start({path});
  EXPECT_EQ(Settings::InitialDir(), Folder());
  TSingleForm& next = Start();
  // Each reply has to be queued before the command that asks for it; an empty one names no file,
  // and the request is still recorded with its folder.
  dialogs.openReplies.push_back({});
  next.OpenDocument();
  dialogs.saveReplies.push_back({});
  next.SaveDocumentAs();
  ASSERT_EQ(dialogs.openRequests.size(), 1u);
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.openRequests[0].folder, Folder());
  EXPECT_EQ(dialogs.saveRequests[0].folder, Folder());
  EXPECT_EQ(dialogs.openRequests[0].filter, "Equations (*.eq)");
  EXPECT_EQ(dialogs.saveRequests[0].defaultSuffix, "eq");
}

TEST_F(EditorTest, MenusCarryTheirCaptionsAndPrintingWaits) {
  Start();
  // The ampersand is part of the action's text and marks the letter used with Alt, so Print and
  // Print Setup differ in it: P and r.
  const std::pair<const char*, const char*> captions[] = {
      {"FileNew", "&New"},         {"FileOpen", "&Open..."},       {"FileSave", "&Save"},
      {"FileSaveAs", "Save &As..."}, {"FilePrint", "&Print..."},   {"FilePrintSetup", "P&rint Setup..."},
      {"FileExport", "&Export..."}, {"FileMultiple", "&Multiple..."}, {"FileExit", "E&xit"},
      {"EditCut", "Cu&t"},         {"EditPaste", "&Paste"},        {"EditDelete", "&Delete..."},
      {"ViewSpacing", "&Spacing"}, {"HelpAbout", "&About..."}};
  for (const auto& [name, caption] : captions) EXPECT_EQ(Action(name)->text(), caption) << name;
  EXPECT_EQ(Action("EditUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(Action("EditCut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(Action("EditCopy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(Action("EditPaste")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
  for (const char* name : {"FilePrint", "FilePrintSetup"}) EXPECT_FALSE(Action(name)->isEnabled()) << name;
  EXPECT_TRUE(Action("FileExport")->isEnabled());
}
