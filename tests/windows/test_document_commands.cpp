// New, Open, Save, Save As and the close query, with every answer.
#include <QFile>
#include <QTest>
#include <sys/stat.h>

#include <cstdio>

#include "files/proof_file.h"
#include "tests/as_nobody.h"
#include "tests/windows/editor_fixture.h"
#include "platform/file_names.h"
#include "platform/model_event_presenter.h"
#include "model/proof.h"
#include "platform/settings.h"

namespace {
// Drives the editor window through new, open, save and close, with scripted dialogs in place of
// real ones. A test starts the editor, queues answers for the dialogs, calls a command, then
// checks the recorded dialog requests, the caption, the name, the changed flag and the steps.
// Replies are used up in the order they were queued, so they must be in place before the command
// that asks. What reached the disk is checked by reading the file again, as a proof or as plain
// bytes. The read-only tests also depend on which user creates a file, so the point where they
// become nobody matters.
const QByteArray kTwoSteps = "2\r\n1,(0,1),0,1,0\r\n\r\n-.-\r\n1,(0,1),0,1,1\r\nManual\r\n-.-\r\n";

// Loads the file into a fresh proof, so the result owes nothing to the editor's own copy. A failed
// load is recorded but does not stop the test: the caller still gets a proof, perhaps with fewer
// steps than it expects, so check the count before indexing where that matters.
std::unique_ptr<TProof> ReadBack(const QString& path) {
  auto proof = std::make_unique<TProof>();
  EXPECT_TRUE(LoadProofFile(*proof, path.toStdString()));
  return proof;
}
}  // namespace

// Supplies a document with unsaved changes and no file name, the state in which both the close
// query and the Save As dialog come up.
class DocumentTest : public EditorTest {
 protected:
  // A changed document: "Manual" applied to the selected starting term.
  TSingleForm& StartModified() {
    TSingleForm& editor = Start();
    // The press makes the selection that the rule from the context menu is applied to. It is also
    // what the tests later find as step 0's region, {1, 2, 1, 2}.
    Press(Qt::LeftButton, CellPoint(1, 1));
    RightClick(CellPoint(1, 1));
    ChooseRule("Manual");
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions compile only in functions that
    // return void.
    EXPECT_TRUE(editor.Modified());
    EXPECT_EQ(editor.Proof().StepCount(), 2);
    return editor;
  }
};

TEST_F(DocumentTest, SaveAsWritesTheProofAndNamesTheDocument) {
  TSingleForm& editor = StartModified();
  const QString path = PathOf("b.proof.eq");
  // A document without a name has nowhere to go, so plain Save ends up in the Save As dialog and
  // takes this reply.
  dialogs.saveReplies.push_back(path);
  EXPECT_TRUE(editor.SaveDocument());
  // Just the last suffix is dropped for the caption: "b.proof.eq" shows as "b.proof".
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - b.proof");
  EXPECT_EQ(editor.FileName(), path);
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(Settings::InitialDir(), Folder());
  const auto saved = ReadBack(path);
  // Fatal, since the lines below index both steps.
  ASSERT_EQ(saved->StepCount(), 2);
  EXPECT_EQ(saved->Step(0)->region, (TRegion{1, 2, 1, 2}));
  EXPECT_EQ(saved->Step(1)->comment, "Manual");
  EXPECT_EQ(saved->Step(1)->rule, 1);
  EXPECT_EQ(saved->Step(1)->grid->ToText(), "<-.-[t].>-");
}

TEST_F(DocumentTest, SaveOfANamedDocumentAsksNothing) {
  const QString path = WriteFile("a.eq", kTwoSteps);
  TSingleForm& editor = Start({path});
  // The click flips the key flag of step 0, which kTwoSteps loads as set. That one bit serves as
  // the change in several tests: false on disk means the save arrived, true means the old file is
  // still there.
  Key()->click();
  ASSERT_TRUE(editor.Modified());
  EXPECT_TRUE(editor.SaveDocument());
  EXPECT_TRUE(dialogs.saveRequests.empty());
  EXPECT_FALSE(ReadBack(path)->Step(0)->key);
}

TEST_F(DocumentTest, SaveAsProposesTheCurrentNameAndItsFolder) {
  const QString path = WriteFile("a.eq", kTwoSteps);
  TSingleForm& editor = Start({path});
  // An empty reply stands for a cancelled dialog; the request is recorded all the same.
  dialogs.saveReplies.push_back({});
  EXPECT_FALSE(editor.SaveDocumentAs());
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, path);
  EXPECT_EQ(dialogs.saveRequests[0].folder, Folder());
}

TEST_F(DocumentTest, AFailedSaveSaysSoAndKeepsNameAndChanges) {
  const QString path = WriteFile("a.eq", kTwoSteps);
  TSingleForm& editor = Start({path});
  Key()->click();
  // A missing folder makes the write fail for root too, whom permission bits would not stop.
  dialogs.saveReplies.push_back(PathOf("no such folder/b.eq"));
  dialogs.answers.push_back(TAnswer::kOk);
  EXPECT_FALSE(editor.SaveDocumentAs());
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Save failed");
  // Compares the beginning alone, leaving room for the system's reason after the name.
  EXPECT_TRUE(dialogs.asked[0].text.startsWith("Unable to save file " + PathOf("no such folder/b.eq")));
  EXPECT_EQ(editor.FileName(), path);
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - a");
}

TEST_F(DocumentTest, AFailedSaveInTheCloseQueryKeepsTheWindowOpen) {
  TSingleForm& editor = StartModified();
  // Used in this order: Yes to the question about saving, then OK to the message that the save
  // failed.
  dialogs.answers = {TAnswer::kYes, TAnswer::kOk};
  dialogs.saveReplies.push_back(PathOf("no such folder/b.eq"));
  // QWidget::close returns false when the close event was refused, which is how a failed save has
  // to end here.
  EXPECT_FALSE(editor.close());
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.Proof().StepCount(), 2);
}

// Files the user may not write: as nobody, in a folder nobody may enter.
class ReadOnlyDocumentTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    // Must run before a test becomes nobody: changing the mode takes the folder's owner or root.
    // With 0777 nobody can create files in it later.
    ASSERT_EQ(::chmod(QFile::encodeName(PathOf(".")).constData(), 0777), 0);
  }
  // A proof file of root's, which nobody may read but not write.
  QString RootsFile(const QString& name) {
    // Call this before making a TAsNobody. The file belongs to whoever writes it, and as its owner
    // nobody would get the owner bits of 0644, which include writing.
    const QString path = WriteFile(name, kTwoSteps);
    ::chmod(QFile::encodeName(path).constData(), 0644);
    return path;
  }
};

TEST_F(ReadOnlyDocumentTest, AReadOnlyFileOpensMarkedAndSaveAsksForAnotherName) {
  const QString readOnly = RootsFile("ro.eq");
  // From here to the end of the test everything runs as nobody, the editor's file access included.
  TAsNobody nobody;
  ASSERT_TRUE(nobody.Ok());
  TSingleForm& editor = Start({readOnly});
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - ro [read-only]");
  Key()->click();
  const QString copy = PathOf("copy.eq");
  // The first reply picks the read-only file again and is refused with a message, answered by the
  // one OK. The dialog then returns and takes the second reply.
  dialogs.saveReplies = {readOnly, copy};
  dialogs.answers = {TAnswer::kOk};
  EXPECT_TRUE(editor.SaveDocument());
  ASSERT_EQ(dialogs.saveRequests.size(), 2u) << "Save went to Save As, which came back after the refusal";
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, readOnly);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Save As");
  EXPECT_TRUE(dialogs.asked[0].text.startsWith(readOnly + "\n"));
  EXPECT_TRUE(dialogs.asked[0].text.contains("read-only"));
  // Two sides of the same save: the original keeps its bytes, while the copy carries the flipped
  // key flag.
  QFile original(readOnly);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(original.readAll(), kTwoSteps);
  EXPECT_FALSE(ReadBack(copy)->Step(0)->key);
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - copy");
  EXPECT_FALSE(editor.Modified());
}

TEST_F(ReadOnlyDocumentTest, ADocumentOfANewOrWritableFileIsNotMarked) {
  const QString readOnly = RootsFile("ro.eq");
  TAsNobody nobody;
  ASSERT_TRUE(nobody.Ok());
  TSingleForm& editor = Start({readOnly});
  // Checked first, so that the unmarked captions below prove the mark was taken away and not
  // merely missing from the start.
  ASSERT_TRUE(CaptionWithoutMark(editor).endsWith(" [read-only]"));
  EXPECT_TRUE(editor.NewDocument());
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - [Unnamed]");
  // Written as nobody, who therefore owns it and may write it.
  const QString mine = WriteFile("mine.eq", kTwoSteps);
  EXPECT_TRUE(editor.LoadFile(mine));
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - mine");
}

TEST_F(ReadOnlyDocumentTest, SavingOverAFileMadeReadOnlyMeanwhileFailsAndKeepsTheChanges) {
  TAsNobody nobody;
  ASSERT_TRUE(nobody.Ok());
  // Created after the switch, unlike RootsFile, so that nobody owns the file and may change its
  // mode below. It is writable when opened; hence Save tries the known name instead of turning to
  // Save As, and meets the refusal at the write itself.
  const QString path = WriteFile("mine.eq", kTwoSteps);
  TSingleForm& editor = Start({path});
  Key()->click();
  ::chmod(QFile::encodeName(path).constData(), 0444);
  dialogs.answers = {TAnswer::kOk};
  EXPECT_FALSE(editor.SaveDocument());
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Save failed");
  EXPECT_EQ(dialogs.asked[0].text, "Unable to save file " + path + "\nPermission denied");
  EXPECT_TRUE(editor.Modified());
  EXPECT_TRUE(ReadBack(path)->Step(0)->key) << "the file is as it was";
}

// One way through the close query. saveChosen tells whether the Save As dialog yields a name,
// goesOn is the expected result of NewDocument, and stepsAfter is 2 where the changed proof stays
// and 1 where a new one replaced it.
struct CloseQueryCase {
  TAnswer answer;
  bool saveChosen;
  bool goesOn;
  int stepsAfter;
};

TEST_F(DocumentTest, NewAfterTheCloseQuery) {
  const CloseQueryCase cases[] = {
      {TAnswer::kCancel, false, false, 2},
      {TAnswer::kNo, false, true, 1},
      {TAnswer::kYes, true, true, 1},
      {TAnswer::kYes, false, false, 2},  // the Save As dialog cancelled
  };
  for (const CloseQueryCase& c : cases) {
    TSingleForm& editor = StartModified();
    // The record outlives a pass of the loop; without clearing it the count of one below would
    // fail from the second case on.
    dialogs.asked.clear();
    dialogs.answers.push_back(c.answer);
    const QString saveAs = PathOf("saved.eq");
    // The third case really saves this file, and the fourth expects it not to exist.
    QFile::remove(saveAs);
    // No and Cancel never reach Save As. A reply queued for them would be left over and answer a
    // later case.
    if (c.answer == TAnswer::kYes) dialogs.saveReplies.push_back(c.saveChosen ? saveAs : QString());
    EXPECT_EQ(editor.NewDocument(), c.goesOn);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, "Close file");
    EXPECT_EQ(dialogs.asked[0].text, "Proof has changed. Do you want to save changes?");
    EXPECT_EQ(dialogs.asked[0].buttons, TButtons::kYesNoCancel);
    EXPECT_EQ(editor.Proof().StepCount(), c.stepsAfter);
    EXPECT_EQ(QFile::exists(saveAs), c.saveChosen);
    // Going on leaves a fresh, unchanged proof; otherwise the old changes are still pending.
    EXPECT_EQ(editor.Modified(), !c.goesOn);
    if (c.goesOn) {
      EXPECT_EQ(Term(0), "<-.-[t].>-");
      EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - [Unnamed]");
      EXPECT_FALSE(Action("EditUndo")->isEnabled());
    }
  }
}

TEST_F(DocumentTest, NoInTheCloseQueryOfOpenThenCancelLeavesAnEmptyUnnamedProof) {
  TSingleForm& editor = StartModified();
  dialogs.answers.push_back(TAnswer::kNo);
  // The old proof is given up at the No, before a file is chosen, so cancelling here does not
  // bring it back.
  dialogs.openReplies.push_back({});
  EXPECT_FALSE(editor.OpenDocument());
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  // Empty, unlike the starting term "<-.-[t].>-" that NewDocument gives.
  EXPECT_EQ(Term(0), "");
  EXPECT_TRUE(editor.FileName().isEmpty());
  EXPECT_FALSE(editor.Modified());
  // Nothing of the old proof can be undone or redone into the new one.
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
  EXPECT_EQ(Action("EditUndo")->text(), "Undo");
  // Triggering a disabled QAction does nothing, so the step count must stay at 1.
  Action("EditUndo")->trigger();
  EXPECT_EQ(editor.Proof().StepCount(), 1);
}

TEST_F(DocumentTest, ClosingAnUnchangedDocumentAsksNothing) {
  TSingleForm& editor = Start();
  EXPECT_TRUE(editor.close());
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(DocumentTest, ExitWithNoClosesTheWindow) {
  TSingleForm& editor = StartModified();
  dialogs.answers.push_back(TAnswer::kNo);
  editor.FileExitClick();
  EXPECT_FALSE(editor.isVisible());
  // One question for the whole exit: the close that follows must not ask a second time.
  EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(DocumentTest, OpenLoadsTheChosenFileAndStartsFromItsFolderNextTime) {
  const QString path = WriteFile("a.eq", kTwoSteps);
  TSingleForm& editor = Start();
  dialogs.openReplies.push_back({path});
  EXPECT_TRUE(editor.OpenDocument());
  EXPECT_EQ(editor.FileName(), path);
  EXPECT_FALSE(dialogs.openRequests[0].multiple);
  // Cancelled at once; this second request is made just to see which folder it starts from.
  dialogs.openReplies.push_back({});
  editor.OpenDocument();
  EXPECT_EQ(dialogs.openRequests[1].folder, Folder());
}

TEST_F(DocumentTest, OpeningSeveralFilesHandsThemToTheCollection) {
  const QString a = WriteFile("a.eq", kTwoSteps);
  const QString b = WriteFile("b.eq", kTwoSteps);
  // The second argument makes the difference: with it the open dialog accepts several files,
  // without it a single one.
  TSingleForm& editor = Start({}, true);
  dialogs.openReplies.push_back({a, b});
  EXPECT_TRUE(editor.OpenDocument());
  EXPECT_TRUE(dialogs.openRequests[0].multiple);
  ASSERT_NE(collection, nullptr);
  EXPECT_TRUE(editor.CollectionWindowShown());
  // The files arrive in the order in which the dialog returned them.
  EXPECT_EQ(collection->files, (std::vector<QString>{a, b}));
}

TEST_F(DocumentTest, AnEmptyFileGivesOneEmptyStepNamedAfterIt) {
  const QString path = WriteFile("empty.eq", "");
  TSingleForm& editor = Start({path});
  // No bytes at all does not count as damage: the name is kept and no warning appears, in contrast
  // to the damaged files below.
  EXPECT_EQ(editor.FileName(), path);
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_EQ(Term(0), "");
  EXPECT_EQ(QApplication::focusWidget(), Ed());
  EXPECT_TRUE(dialogs.asked.empty());
}

// stepsShown is at least 1, since a file from which nothing could be read still leaves one step in
// the window. The message counts from 0, so two steps read give "up to step 1".
struct DamagedCase {
  QByteArray bytes;
  int stepsShown;
  const char* message;
};

TEST_F(DocumentTest, ADamagedFileShowsWhatWasReadUnnamed) {
  // The fourth case claims 2 steps but holds four, and reading stops after the second. The eighth
  // cuts the second step's first line after "1,(0", leaving step 0. The NUL cases give explicit
  // lengths, because a plain literal would end at the NUL.
  const DamagedCase cases[] = {
      {"3\r\n1,(0,1),0,1,0\r\n\r\n-.-\r\n1,(0,1),0,1,1\r\nManual\r\n-\r\n", 2, "could be read only up to step 1"},
      {"2\r\nnonsense\r\n", 1, "could not be read as a proof"},
      {"not a proof at all\r\n", 1, "could not be read as a proof"},
      // Bytes the program never writes: a damaged count, a cut, a NUL.
      {QByteArray("2\r\n") + kTwoSteps.mid(3) + kTwoSteps.mid(3), 2, "could be read only up to step 1"},
      {QByteArray("0\r\n") + kTwoSteps.mid(3), 1, "could not be read as a proof"},
      {QByteArray("-5\r\n") + kTwoSteps.mid(3), 1, "could not be read as a proof"},
      {"0 is where counting starts\n", 1, "could not be read as a proof"},
      {kTwoSteps.left(kTwoSteps.lastIndexOf("1,(0,1)") + 4), 1, "could be read only up to step 0"},
      {kTwoSteps + QByteArray("\0", 1), 2, "could be read only up to step 1"},
      {QByteArray(kTwoSteps).replace("Manual", QByteArray("Man\0ual", 7)), 1, "could be read only up to step 0"},
  };
  for (const DamagedCase& c : cases) {
    const QString path = WriteFile("damaged.eq", c.bytes);
    TSingleForm& editor = Start();
    dialogs.asked.clear();
    dialogs.answers.push_back(TAnswer::kOk);
    // Returns true although the file is damaged, because something is shown; a file that cannot be
    // opened at all gives false.
    EXPECT_TRUE(editor.LoadFile(path)) << c.bytes.constData();
    ASSERT_EQ(dialogs.asked.size(), 1u) << c.bytes.constData();
    EXPECT_EQ(dialogs.asked[0].icon, TMessageIcon::kWarning);
    EXPECT_TRUE(dialogs.asked[0].text.contains(c.message)) << dialogs.asked[0].text.toStdString();
    EXPECT_EQ(editor.Proof().StepCount(), c.stepsShown);
    EXPECT_TRUE(editor.FileName().isEmpty());
    EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - [Unnamed]");
    // Save must not reach the damaged original.
    dialogs.saveReplies.push_back({});
    // Without a name Save must ask, and the empty reply cancels it. Had the name been kept, this
    // call would replace the original with the part that was read.
    EXPECT_FALSE(editor.SaveDocument());
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    // Keeps the count of one request valid for the next case.
    dialogs.saveRequests.clear();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.bytes);
  }
}

TEST_F(DocumentTest, ANameThatIsNotUtf8IsOpenedAndSavedBackToItself) {
  // The bytes of a Latin-1 name, as the command line hands them over.
  const std::string bytes = FileNameToBytes(Folder()) + "caf\xE9.eq";
  {
    // fopen takes the bytes as they are, so creating the file does not depend on the name
    // conversion under test.
    std::FILE* out = std::fopen(bytes.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(kTwoSteps.constData(), 1, static_cast<std::size_t>(kTwoSteps.size()), out);
    std::fclose(out);
  }
  std::string program = "vantik2", argument = bytes;
  char* argv[] = {program.data(), argument.data()};
  TSingleForm& editor = Start(FileNameArguments(2, argv));
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(editor.Proof().StepCount(), 2);
  // The name must survive the way to QString and back byte for byte, or Save would create a second
  // file beside the first.
  EXPECT_EQ(FileNameToBytes(editor.FileName()), bytes);
  Key()->click();
  ASSERT_TRUE(editor.SaveDocument());
  TProof saved;
  ASSERT_TRUE(LoadProofFile(saved, bytes));
  EXPECT_FALSE(saved.Step(0)->key);
}

TEST_F(DocumentTest, OnlyRegularFilesAreOpened) {
  const QString fifo = PathOf("pipe.eq");
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const QString named = WriteFile("a.eq", kTwoSteps);
  // A pipe without a writer would block the window, /dev/zero never ends.
  for (const QString& path : {Folder(), fifo, QStringLiteral("/dev/zero")}) {
    // A window that already holds a good document, to show that the refusal leaves it alone.
    TSingleForm& editor = Start({named});
    dialogs.asked.clear();
    dialogs.answers.push_back(TAnswer::kOk);
    EXPECT_FALSE(editor.LoadFile(path)) << path.toStdString();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, "Bad filename");
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("Unable to open file ") + path + "\nnot a regular file");
    EXPECT_EQ(editor.FileName(), named) << "the window is left as it was";
    EXPECT_EQ(editor.Proof().StepCount(), 2);
  }
}

TEST_F(DocumentTest, AFileWhoseLabelsDoNotFitIsToldOnceAndShownUnnamed) {
  QByteArray term;
  // 70000 different labels, ":L0:" to ":L69999:", which is 4465 more than the 65535 named in the
  // message.
  for (int i = 0; i < 70000; ++i) term += ":L" + QByteArray::number(i) + ":";
  const QString path = WriteFile("many.eq", "1\r\n0,(0,1),0,1,0\r\n\r\n" + term + "\r\n");
  TSingleForm& editor = Start();
  dialogs.asked.clear();
  dialogs.answers.push_back(TAnswer::kOk);
  {
    // As in the program, where the model's events reach the dialogs.
    const TModelEventPresenter presenter(dialogs, &editor);
    EXPECT_TRUE(editor.LoadFile(path));
  }
  ASSERT_EQ(dialogs.asked.size(), 1u) << "one message, not one per label";
  EXPECT_EQ(dialogs.asked[0].caption, "Labels not read");
  EXPECT_TRUE(dialogs.asked[0].text.contains("65535")) << dialogs.asked[0].text.toStdString();
  // Unnamed as after damage, so Save cannot put the incomplete proof over the file.
  EXPECT_TRUE(editor.FileName().isEmpty());
  EXPECT_EQ(editor.Proof().StepCount(), 1);
}

TEST_F(DocumentTest, ProofsMadeInTheWindowReadBackAsTheyWereShown) {
  TSingleForm& editor = StartModified();
  Ed()->setFocus();
  Ed()->selectAll();
  QTest::keyClicks(Ed(), "-.-");
  // Return ends the term; the second line of the box is the step's comment.
  QTest::keyClick(Ed(), Qt::Key_Return);
  QTest::keyClicks(Ed(), "typed");
  const QString path = PathOf("made.eq");
  dialogs.saveReplies.push_back(path);
  ASSERT_TRUE(editor.SaveDocument());
  ASSERT_TRUE(editor.LoadFile(path));
  EXPECT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_EQ(Term(1), "-.-");
  EXPECT_EQ(editor.Proof().Step(1)->comment, "typed");
  // Typing changed step 1 alone, so the region selected in step 0 must come through saving and
  // loading.
  EXPECT_EQ(editor.Proof().Step(0)->region, (TRegion{1, 2, 1, 2}));
}
