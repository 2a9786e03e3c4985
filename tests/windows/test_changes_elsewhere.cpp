// The open proof's file changed by another program: Save asks before it
// overwrites the change, and an unchanged proof is offered for reloading.
#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>

#include "files/proof_file.h"
#include "tests/windows/editor_fixture.h"
#include "model/proof.h"

namespace {
const QByteArray kOurs = "2\r\n1,(0,1),0,1,0\r\n\r\n-.-\r\n1,(0,1),0,1,1\r\nManual\r\n-.-\r\n";
// Another program's versions of the file: as long as ours, and longer.
const QByteArray kTheirsSameSize = QByteArray(kOurs).replace("Manual", "Theirs");
// Twenty letters in place of six make the file 14 bytes longer. Theirs has six letters like
// Manual, so that version cannot be told from ours by its size. The copy of kOurs is needed
// because replace() alters the array it is called on.
const QByteArray kTheirsLonger = QByteArray(kOurs).replace("Manual", "Their longer version");

// A file that cannot be opened gives a text that equals none of the versions used here, so
// comparing it with one of them fails visibly.
QByteArray BytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Moves the file's time on, as a later write would have it, however close
// the writes came.
void TouchLater(const QString& path) {
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
  timespec times[2] = {info.st_atim, info.st_mtim};
  times[1].tv_sec += 5;
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Writes over the file's own bytes, as a program that truncates it does.
void RewriteInPlace(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
  file.close();
  TouchLater(path);
}

// Puts a new file in its place, as editors that save by a rename do.
void ReplaceByRename(const QString& path, const QByteArray& bytes) {
  const QString temporary = path + QStringLiteral(".new");
  QFile file(temporary);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
  file.close();
  ASSERT_EQ(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()), 0);
}

// One way another program can change the file, with the comment that step 1 has in its version, by
// which a reload is recognised.
struct ChangeElsewhere {
  const char* what;
  std::function<void(const QString& path)> make;
  const char* comment;  // of step 1 in their version
};

// The tests for Cancel, Overwrite and Reload each run through all three of these.
const ChangeElsewhere kChanges[] = {
    {"rewritten in place, as long as before", [](const QString& p) { RewriteInPlace(p, kTheirsSameSize); }, "Theirs"},
    {"rewritten in place, longer", [](const QString& p) { RewriteInPlace(p, kTheirsLonger); },
     "Their longer version"},
    {"replaced by a rename", [](const QString& p) { ReplaceByRename(p, kTheirsSameSize); }, "Theirs"},
};
}  // namespace

class ChangesElsewhereTest : public EditorTest {
 protected:
  // The proof opened and changed here: step 0 is no longer a key step.
  TSingleForm& StartChanged(const QString& path) {
    TSingleForm& editor = Start({path});
    Key()->click();
    EXPECT_TRUE(editor.Modified());
    return editor;
  }
  // Expects exactly one question since the list was last cleared, so callers clear dialogs.asked
  // just before they save.
  void ExpectFileChangedQuestion(const QString& path) {
    ASSERT_EQ(dialogs.asked.size(), 1u) << "one question, before anything is written";
    const TMessage& asked = dialogs.asked[0];
    EXPECT_EQ(asked.caption, "File changed");
    EXPECT_TRUE(asked.text.startsWith("The file " + path + " has been changed by another program"))
        << asked.text.toStdString();
    EXPECT_EQ(asked.buttons, TButtons::kYesNoCancel);
    EXPECT_EQ(asked.yesText, "&Overwrite");
    EXPECT_EQ(asked.noText, "&Reload");
  }
};

TEST_F(ChangesElsewhereTest, SaveAsksBeforeItOverwritesAChangeMadeElsewhere) {
  for (const ChangeElsewhere& change : kChanges) {
    SCOPED_TRACE(change.what);
    // Each round puts our version back and opens a new editor on it, so the rounds do not depend
    // on each other.
    const QString path = WriteFile("f.eq", kOurs);
    StartChanged(path);
    change.make(path);
    // Read after the change and compared after the save, so that any write by the editor would
    // show.
    const QByteArray theirs = BytesOf(path);
    dialogs.asked.clear();
    // Cancel makes SaveDocument return false and leaves both versions alone: theirs in the file,
    // ours in the window.
    dialogs.answers = {TAnswer::kCancel};
    EXPECT_FALSE(Editor().SaveDocument());
    ExpectFileChangedQuestion(path);
    EXPECT_EQ(BytesOf(path), theirs) << "their change is kept";
    EXPECT_TRUE(Editor().Modified()) << "and so is ours";
    EXPECT_FALSE(Editor().Proof().Step(0)->key);
  }
}

TEST_F(ChangesElsewhereTest, OverwriteWritesThisWindowsProof) {
  for (const ChangeElsewhere& change : kChanges) {
    SCOPED_TRACE(change.what);
    const QString path = WriteFile("f.eq", kOurs);
    StartChanged(path);
    change.make(path);
    dialogs.asked.clear();
    dialogs.answers = {TAnswer::kYes};
    EXPECT_TRUE(Editor().SaveDocument());
    ExpectFileChangedQuestion(path);
    // Reads the file back from disk. The cleared key of step 0 and the comment Manual both belong
    // to this window's version, so nothing of theirs is left.
    TProof saved;
    ASSERT_TRUE(LoadProofFile(saved, path.toStdString()));
    EXPECT_FALSE(saved.Step(0)->key);
    EXPECT_EQ(saved.Step(1)->comment, "Manual");
    EXPECT_FALSE(Editor().Modified());
    // What was written here is what the window knows: saving again asks nothing.
    Key()->click();
    dialogs.asked.clear();
    EXPECT_TRUE(Editor().SaveDocument());
    EXPECT_TRUE(dialogs.asked.empty());
  }
}

TEST_F(ChangesElsewhereTest, ReloadShowsTheirVersionAndDropsThisWindowsChanges) {
  for (const ChangeElsewhere& change : kChanges) {
    SCOPED_TRACE(change.what);
    const QString path = WriteFile("f.eq", kOurs);
    StartChanged(path);
    change.make(path);
    const QByteArray theirs = BytesOf(path);
    dialogs.asked.clear();
    // No is the answer behind the button named Reload. The save then counts as done, as the window
    // holds what the file holds.
    dialogs.answers = {TAnswer::kNo};
    EXPECT_TRUE(Editor().SaveDocument()) << "nothing is left to save";
    ExpectFileChangedQuestion(path);
    EXPECT_EQ(BytesOf(path), theirs);
    EXPECT_FALSE(Editor().Modified());
    EXPECT_EQ(Editor().FileName(), path);
    // The click in StartChanged had cleared this key, so finding it set shows that the window's
    // own change is gone.
    EXPECT_TRUE(Editor().Proof().Step(0)->key);
    EXPECT_EQ(Editor().Proof().Step(1)->comment, change.comment);
  }
}

TEST_F(ChangesElsewhereTest, TheSecondOfTwoEditorsOnOneFileIsAsked) {
  const QString path = WriteFile("f.eq", kOurs);
  TSingleForm& first = StartChanged(path);
  TScriptedDialogs secondDialogs;
  // Both editors have read the file before either saves. The second has its own scripted dialogs,
  // so each question can be traced to the editor that asked it.
  TSingleForm second(TEditorServices{secondDialogs, shell, {}}, {path});
  second.findChild<QPlainTextEdit*>(QStringLiteral("Ed"))->setFocus();
  second.findChild<QCheckBox*>(QStringLiteral("Key"))->click();
  ASSERT_TRUE(second.Modified());

  EXPECT_TRUE(first.SaveDocument());
  EXPECT_TRUE(dialogs.asked.empty()) << "the file was as the first editor read it";
  // Taken after the first save, as this is the version the second editor must not overwrite
  // unasked.
  const QByteArray firstsSave = BytesOf(path);
  secondDialogs.answers = {TAnswer::kCancel};
  EXPECT_FALSE(second.SaveDocument());
  ASSERT_EQ(secondDialogs.asked.size(), 1u);
  EXPECT_EQ(secondDialogs.asked[0].caption, "File changed");
  EXPECT_EQ(BytesOf(path), firstsSave) << "the first editor's change is kept";
}

struct NotAConflict {
  const char* what;
  // Changes the document or its file, and returns the name to save under.
  std::function<QString(const QString& path)> prepare;
};

TEST_F(ChangesElsewhereTest, SavesThatOverwriteNoOneElsesChangeAskNothing) {
  const NotAConflict cases[] = {
      {"saved twice here",
       [this](const QString& path) {
         EXPECT_TRUE(Editor().SaveDocument());
         // The second change goes to step 1. Another click at step 0 would set its key again, and
         // the check at the end of the loop expects that key to be cleared.
         Editor().GoToStep(1);
         Key()->click();
         return path;
       }},
      {"only the file's permissions changed",
       [](const QString& path) {
         // A chmod changes the file's status time but neither its contents nor its modification
         // time, so the status time must not count as a change.
         EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
         return path;
       }},
      {"the file was removed",
       [](const QString& path) {
         EXPECT_TRUE(QFile::remove(path));
         return path;
       }},
      {"saved as another file",
       [this](const QString& path) {
         // The file opened has been changed, but the save goes to another name and overwrites
         // nothing there.
         RewriteInPlace(path, kTheirsLonger);
         return PathOf("other.eq");
       }},
  };
  for (const NotAConflict& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = WriteFile("f.eq", kOurs);
    // Keeps the target of the last case free, so that saving to it overwrites no file.
    QFile::remove(PathOf("other.eq"));
    StartChanged(path);
    const QString target = c.prepare(path);
    // Cleared after prepare, which may save by itself, so that just the save under test is judged.
    dialogs.asked.clear();
    dialogs.saveReplies = {target};
    EXPECT_TRUE(target == path ? Editor().SaveDocument() : Editor().SaveDocumentAs());
    // The text after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.front().text.toStdString();
    TProof saved;
    ASSERT_TRUE(LoadProofFile(saved, target.toStdString()));
    EXPECT_FALSE(saved.Step(0)->key);
  }
}

TEST_F(ChangesElsewhereTest, ANewProofSavedOverAFileAsksNothingMore) {
  const QString path = WriteFile("f.eq", kOurs);
  Start();
  RewriteInPlace(path, kTheirsLonger);
  // A new proof has no name, so Save asks for one and gets the path of an existing file. The
  // editor had not read that file, so it has no earlier version to compare it with.
  dialogs.saveReplies = {path};
  EXPECT_TRUE(Editor().SaveDocument());
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(Editor().FileName(), path);
}

TEST_F(ChangesElsewhereTest, AnUnchangedProofIsOfferedForReloadingOncePerVersion) {
  const QString path = WriteFile("f.eq", kOurs);
  TSingleForm& editor = Start({path});
  ASSERT_NE(fileWatch, nullptr);
  EXPECT_EQ(fileWatch->watched, path);

  // Calls the watch's signal by hand. A signal alone is not enough for a question: the editor has
  // to compare the file with the version it knows.
  fileWatch->changed();
  EXPECT_TRUE(dialogs.asked.empty()) << "nothing changed yet";

  RewriteInPlace(path, kTheirsLonger);
  dialogs.answers = {TAnswer::kNo};
  fileWatch->changed();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "File changed");
  EXPECT_EQ(dialogs.asked[0].text,
            "The file " + path + " has been changed by another program.\nDo you want to reload it?");
  EXPECT_EQ(dialogs.asked[0].buttons, TButtons::kYesNo);
  EXPECT_EQ(editor.Proof().Step(1)->comment, "Manual") << "No keeps the proof shown";
  // Signals again for the version already answered with No. The count stays at 1, or a watch that
  // fires several times would ask over and over.
  fileWatch->changed();
  EXPECT_EQ(dialogs.asked.size(), 1u) << "that version was told of";

  // A newer version, again as long as the one first opened. The list of questions is not cleared
  // in this test, so its count goes from 1 to 2.
  ReplaceByRename(path, kTheirsSameSize);
  dialogs.answers = {TAnswer::kYes};
  fileWatch->changed();
  ASSERT_EQ(dialogs.asked.size(), 2u) << "a newer version is told of again";
  EXPECT_EQ(editor.Proof().Step(1)->comment, "Theirs");
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(editor.FileName(), path);
}

TEST_F(ChangesElsewhereTest, AChangedProofIsNotOfferedForReloadingNorAreOwnSaves) {
  const QString path = WriteFile("f.eq", kOurs);
  TSingleForm& editor = StartChanged(path);
  RewriteInPlace(path, kTheirsLonger);
  // The signal is ignored while the window has changes of its own; the conflict is raised at the
  // save below instead, which is the one question counted.
  fileWatch->changed();
  EXPECT_TRUE(dialogs.asked.empty()) << "the changes made here are not dropped unasked";
  dialogs.answers = {TAnswer::kYes};
  ASSERT_TRUE(editor.SaveDocument());
  ASSERT_EQ(dialogs.asked.size(), 1u);
  // The save itself changes the file and would set off a real watch. The count stays at 1 because
  // the window knows the version it wrote.
  fileWatch->changed();
  EXPECT_EQ(dialogs.asked.size(), 1u) << "this window's own save is no change from elsewhere";
}

TEST_F(ChangesElsewhereTest, ComingBackToTheWindowOffersTheReloadWithoutAWatch) {
  const QString path = WriteFile("f.eq", kOurs);
  TSingleForm& editor = Start({path});
  // A second window takes the activation away, so that activating the editor again is a real
  // change. The watch is not signalled in this test, so the return alone has to lead to the check.
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  RewriteInPlace(path, kTheirsLonger);
  // Scripted before the window is activated, since the question may come up while the activation
  // is handled.
  dialogs.answers = {TAnswer::kYes};
  editor.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  // The question may also come a little after the activation, so it is waited for, for up to five
  // seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs.asked.empty(); }, 5000));
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "File changed");
  EXPECT_EQ(editor.Proof().Step(1)->comment, "Their longer version");
}

TEST_F(ChangesElsewhereTest, ReloadingStaysAtTheShownStepWhereThereIsOne) {
  // The editor shows step 1 when the file changes. Their first version still has a step 1 and
  // stays there; the second has just step 0, so the index has to fall back to 0.
  const struct {
    QByteArray theirs;
    int shownAfter;
  } cases[] = {
      {QByteArray(kOurs).replace("Manual", "Theirs"), 1},
      {"1\r\n1,(0,1),0,1,0\r\n\r\n-.-\r\n", 0},
  };
  for (const auto& c : cases) {
    const QString path = WriteFile("f.eq", kOurs);
    TSingleForm& editor = Start({path});
    editor.GoToStep(1);
    ReplaceByRename(path, c.theirs);
    dialogs.answers = {TAnswer::kYes};
    fileWatch->changed();
    EXPECT_EQ(editor.CurrentIndex(), c.shownAfter);
  }
}

TEST_F(ChangesElsewhereTest, TheWatchFollowsTheDocumentsFile) {
  const QString path = WriteFile("f.eq", kOurs);
  TSingleForm& editor = Start({path});
  EXPECT_EQ(fileWatch->watched, path);
  const QString other = PathOf("other.eq");
  dialogs.saveReplies = {other};
  ASSERT_TRUE(editor.SaveDocumentAs());
  EXPECT_EQ(fileWatch->watched, other);
  // An unnamed document has no file, so the watch is left with an empty path and the old file can
  // no longer set off a question.
  ASSERT_TRUE(editor.NewDocument());
  EXPECT_EQ(fileWatch->watched, QString());
}
