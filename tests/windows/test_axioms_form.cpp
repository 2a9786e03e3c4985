/*
 * Checks the axioms listing window, first by itself and then as the collection window opens it.
 * The tests call the form's click handlers directly; scripted dialogs supply the file names and
 * answers in order and record what was asked. The saving tests then read the files back from a
 * test folder, so they cover both the questions and the bytes on disk. The last test runs the
 * whole path from proof files to the listing shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>
#include <fstream>
#include <iterator>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "FAX/axioms_form.h"
#include "tests/as_nobody.h"
#include "FMULT/multiple_form.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/doubles/scripted_print_dialogs.h"
#include "tests/windows/window_test_files.h"

namespace {

// Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty string.
std::string ReadFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text must match exactly, with mnemonic marks and dots; null when no action has it.
QAction* FindAction(QWidget& window, const QString& text) {
  for (QAction* action : window.findChildren<QAction*>())
    if (action->text() == text) return action;
  return nullptr;
}

class AxiomsFormTest : public ::testing::Test {
 protected:
  TTestFolder files_;
  TScriptedDialogs dialogs_;
};

TEST_F(AxiomsFormTest, ShowsOneParagraphPerLineWithTheCaretAtTheStart) {
  TAxiomsForm form(nullptr, dialogs_, {"(Manual steps)", "a", "", "A1.  col = id.col"});
  EXPECT_EQ(form.windowTitle(), "Axioms");
  EXPECT_EQ(form.RichEdit()->toPlainText(), "(Manual steps)\na\n\nA1.  col = id.col");
  // The empty string counts as a paragraph too, so four lines give four blocks.
  EXPECT_EQ(form.RichEdit()->document()->blockCount(), 4);
  EXPECT_TRUE(form.RichEdit()->isReadOnly());
  EXPECT_EQ(form.RichEdit()->textCursor().position(), 0);
  EXPECT_FALSE(form.RichEdit()->textCursor().hasSelection());
}

TEST_F(AxiomsFormTest, OnlySaveCloseAndCopyAreEnabled) {
  TAxiomsForm form(nullptr, dialogs_, {});
  const std::pair<const char*, bool> entries[] = {
      {"Save &As...", true}, {"&Close", true},  {"&Print", false},  {"Prin&t Setup...", false},
      {"Cu&t", false},       {"&Copy", true},   {"&Paste", false}, {"Paste &Special...", false},
  };
  for (const auto& [text, enabled] : entries) {
    QAction* action = FindAction(form, text);
    ASSERT_NE(action, nullptr) << text;
    EXPECT_EQ(action->isEnabled(), enabled) << text;
  }
  EXPECT_EQ(FindAction(form, "&Print")->shortcut(), QKeySequence("Ctrl+P"));
}

TEST_F(AxiomsFormTest, SaveAsWritesRtfUnderExactlyTheChosenName) {
  TAxiomsForm form(nullptr, dialogs_, {"(Manual steps)", "a {b} \\ c"});
  // The name has no suffix and the file exists: the form must neither append ".txt" nor ask about
  // overwriting.
  const QString existing = files_.Write("listing", "old");
  dialogs_.saveReplies = {existing};
  form.SaveAs1Click();
  ASSERT_EQ(dialogs_.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs_.saveRequests[0].filter, "Text files (*.txt)");
  EXPECT_TRUE(dialogs_.saveRequests[0].defaultSuffix.isEmpty());
  EXPECT_TRUE(dialogs_.asked.empty());  // overwriting was the dialog's question
  const std::string rtf = ReadFile(existing);
  // rfind with position 0 looks at the start alone, so this tests for a prefix.
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("(Manual steps)\\par"), std::string::npos);
  EXPECT_NE(rtf.find("a \\{b\\} \\\\ c\\par"), std::string::npos);
  EXPECT_FALSE(QFileInfo::exists(existing + ".txt"));
}

TEST_F(AxiomsFormTest, SaveAsAsksBeforeCreatingAFile) {
  TAxiomsForm form(nullptr, dialogs_, {"x"});
  const QString fresh = files_.Path("fresh.txt");
  // One name and one answer for each of the two saves: the cancelled one must leave no file, the
  // confirmed one creates it.
  dialogs_.saveReplies = {fresh, fresh};
  dialogs_.answers = {TAnswer::kCancel, TAnswer::kOk};
  form.SaveAs1Click();
  EXPECT_FALSE(QFileInfo::exists(fresh));
  form.SaveAs1Click();
  EXPECT_TRUE(QFileInfo::exists(fresh));
  ASSERT_EQ(dialogs_.asked.size(), 2u);
  EXPECT_TRUE(dialogs_.asked[0].text.startsWith(fresh));
}

TEST_F(AxiomsFormTest, SaveAsRefusesAFileTheUserMayNotWriteAndAsksAgain) {
  TAxiomsForm form(nullptr, dialogs_, {"x"});
  // The folder is opened to all users next, so that another user can create mine.txt in it and the
  // refusal comes from the permissions of this file.
  const QString theirs = files_.Write("theirs.txt", "old");
  ::chmod(QFile::encodeName(files_.Path(".")).constData(), 0777);
  const QString mine = files_.Path("mine.txt");
  dialogs_.saveReplies = {theirs, mine};
  // The first answer goes to the message about the read-only file, the second to the question
  // before mine.txt is created.
  dialogs_.answers = {TAnswer::kOk, TAnswer::kOk};
  {
    TAsNobody nobody;
    ASSERT_TRUE(nobody.Ok());
    form.SaveAs1Click();
  }
  EXPECT_EQ(dialogs_.saveRequests.size(), 2u);
  ASSERT_GE(dialogs_.asked.size(), 1u);
  EXPECT_TRUE(dialogs_.asked[0].text.contains("read-only")) << dialogs_.asked[0].text.toStdString();
  EXPECT_EQ(ReadFile(theirs), "old");
  EXPECT_EQ(ReadFile(mine).rfind("{\\rtf1", 0), 0u);
}

TEST_F(AxiomsFormTest, AFailedSaveLeavesTheOldFileWhole) {
  TAxiomsForm form(nullptr, dialogs_, {"(Manual steps)", "a long enough listing"});
  const QString existing = files_.Write("listing.txt", "old listing");
  dialogs_.saveReplies = {existing};
  dialogs_.answers = {TAnswer::kOk};
  // A file size limit fails the write as a full disk does.
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ ends the process; ignored, it lets the write past the limit return an error
  // that the form can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // The two lines hold 35 characters of text, so the listing cannot fit in 20 bytes. Lowering the
  // soft limit alone lets it be raised again. The limit holds for the whole process and is
  // therefore lifted before anything is checked.
  small.rlim_cur = 20;
  ::setrlimit(RLIMIT_FSIZE, &small);
  form.SaveAs1Click();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_TRUE(dialogs_.asked[0].text.startsWith("Could not write " + existing));
  EXPECT_EQ(ReadFile(existing), "old listing");
}

TEST_F(AxiomsFormTest, CopyTakesOnlyTheSelectedText) {
  TAxiomsForm form(nullptr, dialogs_, {"first line", "second"});
  QApplication::clipboard()->setText("before");
  form.Copy1Click();
  // Copying without a selection must leave the clipboard as it was.
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
  QTextCursor cursor = form.RichEdit()->textCursor();
  // "first " takes positions 0 to 5 and the paragraph break sits at 10, so 6 to 17 runs from
  // "line" to the end of "second".
  cursor.setPosition(6);
  cursor.setPosition(17, QTextCursor::KeepAnchor);
  form.RichEdit()->setTextCursor(cursor);
  form.Copy1Click();
  EXPECT_EQ(QApplication::clipboard()->text(), "line\nsecond");
}

TEST_F(AxiomsFormTest, ListAxiomsOfTheCollectionShowsTheListingModally) {
  QWidget editor;
  TRecordingShell shell;
  TScriptedPrintDialogs printDialogs;
  TMultipleForm collection(&editor, {dialogs_, shell, printDialogs}, [](const QString&) { return true; });
  // The last number of a step's first line is its rule. In the expected listing the comments of
  // rule 1 steps come first, sorted and without repeats: "b" occurs in both files but is listed
  // once. The other rules follow after an empty line, A1 before T7 although T7 comes from the
  // first file. T7 is listed even though its step is not a key step, and the starting steps add
  // nothing.
  const QString one = files_.Write("one.eq",
                                   "4\n1,(0,1),0,1,0\n\n-\n1,(0,1),0,1,1\nb\n-\n0,(0,1),0,1,28\nT7.  <-.-> = ><\n-\n"
                                   "1,(0,1),-1,0,1\na\n-\n");
  const QString two = files_.Write("two.eq", "3\n1,(0,1),0,1,0\n\n-\n1,(0,1),0,1,3\nA1.  col = id.col\n--\n"
                                             "1,(0,1),-1,0,1\nb\n-\n");
  ASSERT_TRUE(collection.AddFile(one));
  ASSERT_TRUE(collection.AddFile(two));
  QString shown;
  bool modal = false;
  // FileListAxiomsClick does not return until the modal form closes, so the check is queued
  // beforehand and runs inside the form's event loop. The text is copied out before closing
  // because the form is gone afterwards.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TAxiomsForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    modal = form->isModal();
    shown = form->RichEdit()->toPlainText();
    form->Close1Click();
  });
  collection.FileListAxiomsClick();
  EXPECT_TRUE(modal);
  EXPECT_EQ(shown, "(Manual steps)\na\nb\n\nA1.  col = id.col\nT7.  <-.-> = ><");
  EXPECT_TRUE(collection.findChildren<TAxiomsForm*>().isEmpty());  // freed when it closed
}

}  // namespace
