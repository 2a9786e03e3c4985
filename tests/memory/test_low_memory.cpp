// The editor on a machine short of memory: a read, a save, typing or any
// other command that cannot get the memory it needs fails with a message,
// and the editor goes on as it was.
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <unistd.h>

#include "tests/memory/allocation_limit.h"
#include "platform/guarded_application.h"
#include "model/proof.h"
#include "tests/windows/editor_fixture.h"

namespace {
constexpr std::size_t kKilobyte = 1024;

// Builds a proof file's text with CRLF line ends: a line with the count, then for each term a
// header line, a line that is empty for the first term and "by hand" for later ones, and the term
// itself. {"-.-"} gives "1", "0,(0,1),-1,0,0", an empty line and "-.-".
QByteArray ProofOfTerms(const std::vector<QByteArray>& terms) {
  QByteArray text = QByteArray::number(static_cast<int>(terms.size())) + "\r\n";
  for (std::size_t i = 0; i < terms.size(); ++i)
    text += (i == 0 ? "0,(0,1),-1,0,0\r\n\r\n" : "0,(0,1),-1,0,1\r\nby hand\r\n") + terms[i] + "\r\n";
  return text;
}

// A file that cannot be opened reads as no bytes.
QByteArray BytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

// Runs the editor with the application's failure messages sent to the scripted dialogs, so that a
// test can answer them and read their words.
class LowMemoryTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // The cast fails for any other kind of application object, and without a guarded one an
    // exception thrown in an event handler would not become a message.
    auto* application = dynamic_cast<TGuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    application->ReportFailuresThrough(&dialogs);
  }
  // The application object outlives a single test, so it must let go of the dialogs before the
  // fixture is taken down.
  void TearDown() override {
    static_cast<TGuardedApplication*>(QCoreApplication::instance())->ReportFailuresThrough(nullptr);
    EditorTest::TearDown();
  }
  // Opens the file and makes one change by a click. The tests look at the modified flag again
  // after the failure, to see that the refused command did not drop that change. The check here
  // does not stop the test, because a fatal one cannot stand in a function that returns a value.
  TSingleForm& StartChanged(const QString& path) {
    TSingleForm& editor = Start({path});
    Key()->click();
    EXPECT_TRUE(editor.Modified());
    return editor;
  }
};

TEST_F(LowMemoryTest, AProofTooLargeForTheMemoryLeftIsNotOpenedAndTheEditorGoesOn) {
  const QString path = WriteFile("a.eq", ProofOfTerms({"-.-"}));
  // The term alone is 4,194,304 bytes, four times the limit of 1,048,576 set below.
  const QString large = WriteFile("large.eq", ProofOfTerms({QByteArray(4096 * kKilobyte, '-')}));
  TSingleForm& editor = StartChanged(path);
  // Queued before the failure, since the message is asked for while LoadFile is still running.
  dialogs.answers = {TAnswer::kOk};
  {
    // The limit lives only in this block, so the checks below and the second load have all the
    // memory again.
    const TAllocationLimit limit(1024 * kKilobyte);
    EXPECT_FALSE(editor.LoadFile(large));
  }
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Out of memory");
  EXPECT_EQ(dialogs.asked[0].text, "Unable to open file " + large + "\nthere is not enough memory to read it");
  EXPECT_EQ(editor.FileName(), path);
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(Term(0), "-.-");
  EXPECT_TRUE(editor.LoadFile(large)) << "with the memory back, the file opens";
  // Each dash of the term becomes one cell.
  EXPECT_EQ(editor.Proof().Step(0)->grid->AllCells().size(), 4096 * kKilobyte);
}

// A sparse file takes no room on disk, but reading it whole would take all
// the memory there is.
TEST_F(LowMemoryTest, AHugeSparseFileIsNotOpenedAndTheEditorGoesOn) {
  const QString path = WriteFile("a.eq", ProofOfTerms({"-.-"}));
  const QString sparse = WriteFile("sparse.eq", {});
  // Lengthens the empty file to 100 GiB, 107374182400 bytes, without writing any data. The shift
  // is done in off_t because the result does not fit a 32-bit int.
  ASSERT_EQ(::truncate(QFile::encodeName(sparse).constData(), off_t{100} << 30), 0);
  TSingleForm& editor = StartChanged(path);
  dialogs.answers = {TAnswer::kOk};
  {
    // A safety net only: the file is expected to be refused for its size, as the caption "Bad
    // filename" shows. Should it be read after all, one huge allocation through new fails here
    // instead of using up the machine.
    const TAllocationLimit limit(std::size_t{1} << 30);
    EXPECT_FALSE(editor.LoadFile(sparse));
  }
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Bad filename");
  EXPECT_EQ(dialogs.asked[0].text, "Unable to open file " + sparse +
                                       "\ntoo large: 107374182400 bytes, where a proof file may hold at most 256 MiB");
  EXPECT_EQ(editor.FileName(), path);
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(Term(0), "-.-");
}

TEST_F(LowMemoryTest, ASaveWithoutTheMemoryToWriteSaysSoAndKeepsTheChanges) {
  // The term is 40,960 bytes and the limit below 32,768, so the text to save cannot be held in one
  // piece, while the smaller allocations for the message go through.
  const QString path = WriteFile("a.eq", ProofOfTerms({QByteArray(40 * kKilobyte, '-')}));
  TSingleForm& editor = StartChanged(path);
  // Taken after the change but before the save: the file on disk must still hold these bytes
  // afterwards, neither cut short nor half written.
  const QByteArray before = BytesOf(path);
  dialogs.answers = {TAnswer::kOk};
  {
    const TAllocationLimit limit(32 * kKilobyte);
    EXPECT_FALSE(editor.SaveDocument());
  }
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Save failed");
  EXPECT_EQ(dialogs.asked[0].text, "Unable to save file " + path + "\nthere is not enough memory to write it");
  EXPECT_EQ(BytesOf(path), before);
  EXPECT_TRUE(editor.Modified());
  // The same save goes through once the limit has ended, and only then is the modified flag
  // cleared.
  EXPECT_TRUE(editor.SaveDocument());
  EXPECT_FALSE(editor.Modified());
}

TEST_F(LowMemoryTest, ATermTypedWithoutTheMemoryToReadItLeavesTheStepAsItWas) {
  TSingleForm& editor = Start();
  const std::string before = editor.Proof().Step(0)->grid->ToText();
  dialogs.answers = {TAnswer::kOk};
  {
    // The typed term is 100,000 characters, which as bytes would fit under the limit of 262,144.
    // It is the larger working memory for reading the term that must be refused.
    const TAllocationLimit limit(256 * kKilobyte);
    // As a paste of a long term would type it.
    Ed()->setPlainText(QString(100000, u'-') + QStringLiteral("\npasted"));
  }
  // The message need not have come by the time setPlainText returns, so events are handled for up
  // to five seconds until it does.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.asked.empty(); }, 5000));
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Out of memory");
  EXPECT_EQ(dialogs.asked[0].text, "There was not enough memory to read the typed term; the step keeps the term it had.");
  EXPECT_EQ(editor.Proof().Step(0)->grid->ToText(), before);
  EXPECT_EQ(Ed()->document()->firstBlock().text().toStdString(), before) << "the editor shows the step again";
  // The second typed line, "pasted", must not stay behind as the step's comment when the term
  // typed with it is refused.
  EXPECT_EQ(editor.Proof().Step(0)->comment, "");
  // Typing goes on as usual.
  Ed()->selectAll();
  // The whole text is selected, so the first key replaces it.
  QTest::keyClicks(Ed(), "-.-");
  EXPECT_EQ(editor.Proof().Step(0)->grid->ToText(), "-.-");
}

TEST_F(LowMemoryTest, AnyCommandThatRunsOutOfMemoryIsToldAndTheWindowGoesOn) {
  // Step 1's term is long enough that showing it needs more than is left.
  const QString path = WriteFile("a.eq", ProofOfTerms({"-.-", QByteArray(60 * kKilobyte, '-')}));
  // The file is opened before the limit begins; only showing the 61,440-byte term of step 1 has to
  // fail, against a limit of 49,152.
  TSingleForm& editor = Start({path});
  Panel()->setFocus();
  dialogs.answers = {TAnswer::kOk};
  {
    const TAllocationLimit limit(48 * kKilobyte);
    // The key is delivered through the application, which catches the failure and shows the
    // message. If the exception got past it, it would come out of this call and end the test.
    QTest::keyClick(Panel(), Qt::Key_Down);
  }
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Out of memory");
  EXPECT_EQ(dialogs.asked[0].text,
            "There was not enough memory to finish the last command; it stopped where it was.");
  EXPECT_TRUE(editor.isVisible());
  // The next command is carried out as usual.
  editor.GoToStep(0);
  // The failed command stopped part way, so the current step was set back to 0 first; from there
  // Down must reach step 1.
  QTest::keyClick(Panel(), Qt::Key_Down);
  EXPECT_EQ(editor.CurrentIndex(), 1);
  EXPECT_EQ(Ed()->document()->firstBlock().text().size(), 60 * 1024);
  EXPECT_EQ(dialogs.asked.size(), 1u);
}
