/*
 * Drives the print commands of the editor window and the collection window with scripted dialogs
 * in place of real ones. A test puts the options and a PDF path into the scripted print dialogs,
 * calls the window's print command, and then examines the setup the dialog was offered or the PDF
 * that came out. Output is judged by running the command line program on the same proofs and
 * comparing the text and page counts that pdftotext and pdfinfo report. The remaining tests cancel
 * a running job and open the setup dialog alone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include "FMAIN/single_form.h"
#include "FMULT/file_list.h"
#include "FMULT/multiple_form.h"
#include "FPRINT/print_form.h"
#include "tests/print_inputs.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/doubles/scripted_print_dialogs.h"
#include "tests/windows/window_test_files.h"

namespace {

// Returns what the program wrote to standard output, waiting at most 60 seconds. A program that
// cannot be started gives an empty string, not an error of its own.
QString RunProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The final "-" sends the text to standard output, where RunProgram reads it. Two empty results
// compare equal, so the tests that compare texts also look for a known title or page count.
QString PdfText(const QString& path) { return RunProgram("pdftotext", {"-layout", path, "-"}); }
int PdfPages(const QString& path) {
  const QString info = RunProgram("pdfinfo", {path});
  const qsizetype at = info.indexOf("Pages:");
  // Takes the rest of the line after the six characters of "Pages:", so "Pages:   2" gives 2.
  // Without such a line the result is -1.
  return at < 0 ? -1 : info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
}

// The batch front end beside the test programs.
QString Cli() { return QCoreApplication::applicationDirPath() + "/../cli/vantik2-cli"; }

class PrintCommandsTest : public ::testing::Test {
 protected:
  // Each call replaces the editor of the call before, so a reference returned earlier is no longer
  // valid.
  TSingleForm& Editor(const QStringList& arguments) {
    editor_ = std::make_unique<TSingleForm>(TEditorServices{dialogs_, shell_, {}, &printDialogs_}, arguments);
    editor_->show();
    return *editor_;
  }
  TMultipleForm& Collection() {
    collection_ = std::make_unique<TMultipleForm>(&placeholder_, TCollectionServices{dialogs_, shell_, printDialogs_},
                                                  [](const QString&) { return true; });
    collection_->show();
    return *collection_;
  }

  // Members are destroyed in reverse order, so the two windows go before the dialogs, shell and
  // placeholder they were given. Keep the windows last.
  TTestFolder files_;
  TScriptedDialogs dialogs_;
  TRecordingShell shell_;
  TScriptedPrintDialogs printDialogs_;
  QWidget placeholder_;
  std::unique_ptr<TSingleForm> editor_;
  std::unique_ptr<TMultipleForm> collection_;
};

TEST_F(PrintCommandsTest, TheEditorOffersItsStepsAsPagesAndItsKeyStepsAsSelection) {
  const QString plain = files_.Write("plain.eq", PrintableProofText(4));
  TSingleForm& editor = Editor({plain});
  editor.FilePrintClick();  // the scripted dialog is cancelled: nothing is printed
  ASSERT_TRUE(printDialogs_.lastSetup);
  EXPECT_TRUE(printDialogs_.lastSetup->offerPages);
  EXPECT_EQ(printDialogs_.lastSetup->minPage, 1);
  EXPECT_EQ(printDialogs_.lastSetup->maxPage, 4);
  EXPECT_FALSE(printDialogs_.lastSetup->offerSelection);

  // The 1 is the index of a key step; one such step is enough for the selection to be offered.
  Editor({files_.Write("keyed.eq", PrintableProofText(3, {1}))}).FilePrintClick();
  EXPECT_TRUE(printDialogs_.lastSetup->offerSelection);
  EXPECT_TRUE(editor_->isEnabled());
}

TEST_F(PrintCommandsTest, TheEditorPrintsToPdfExactlyAsTheBatchFrontEnd) {
  const QString proof = files_.Write("lemma.eq", PrintableProofText(60, {0, 5, 9}));
  struct Case {
    TPrintOptions options;
    QStringList cliOptions;
  };
  // Each case states the same job twice, as dialog options and as command line arguments. Pages
  // are counted from 1 and include both ends, so 2 to 40 here must match "2-40".
  TPrintOptions pages = PrintOptions(TPrintOptions::Range::kPages);
  pages.fromPage = 2;
  pages.toPage = 40;
  const Case cases[] = {
      {PrintOptions(TPrintOptions::Range::kAll), {}},
      {pages, {"--pages", "2-40"}},
      {PrintOptions(TPrintOptions::Range::kSelection, 2, true), {"--selection", "--copies", "2", "--collate"}},
      {PrintOptions(TPrintOptions::Range::kAll, 2, false), {"--copies", "2"}},
  };
  TSingleForm& editor = Editor({proof});
  for (const Case& c : cases) {
    const QString fromWindow = files_.Path("window.pdf"), fromCli = files_.Path("cli.pdf");
    printDialogs_.answer = c.options;
    printDialogs_.pdfPath = fromWindow;
    editor.FilePrintClick();
    RunProgram(Cli(), QStringList{"print", proof, "-o", fromCli} + c.cliOptions);
    const QString text = PdfText(fromWindow);
    EXPECT_TRUE(text.contains("Closed Proof - lemma")) << c.cliOptions.join(' ').toStdString();
    EXPECT_EQ(text, PdfText(fromCli)) << c.cliOptions.join(' ').toStdString();
    EXPECT_EQ(PdfPages(fromWindow), PdfPages(fromCli));
  }
}

TEST_F(PrintCommandsTest, TheCollectionPrintsItsListWithBreaksAsTheBatchFrontEnd) {
  const QString one = files_.Write("one.eq", PrintableProofText(3)), two = files_.Write("two.eq", PrintableProofText(2, {1}));
  TMultipleForm& collection = Collection();
  collection.AddFile(one);
  collection.AddFile(two);
  // The break goes in before the current row. With row 1 current the list becomes one, break, two,
  // which the command line writes as "-" between the files.
  collection.FileList()->setCurrentRow(1);
  collection.FileInsertBreakClick();
  printDialogs_.answer = PrintOptions(TPrintOptions::Range::kAll);
  printDialogs_.pdfPath = files_.Path("window.pdf");
  collection.FilePrintClick();
  ASSERT_TRUE(printDialogs_.lastSetup);
  EXPECT_FALSE(printDialogs_.lastSetup->offerPages);
  EXPECT_TRUE(printDialogs_.lastSetup->offerSelection);
  RunProgram(Cli(), {"print", one, "-", two, "-o", files_.Path("cli.pdf")});
  // The five short steps are split by the break alone: one page for each file.
  EXPECT_EQ(PdfPages(files_.Path("window.pdf")), 2);
  EXPECT_EQ(PdfText(files_.Path("window.pdf")), PdfText(files_.Path("cli.pdf")));
}

TEST_F(PrintCommandsTest, CancelStopsTheJobAbortsTheDocumentAndEnablesTheWindowAgain) {
  // 3000 steps keep the job going long enough for the timer to catch it in the middle.
  const QString proof = files_.Write("long.eq", PrintableProofText(3000));
  TSingleForm& editor = Editor({proof});
  printDialogs_.answer = PrintOptions(TPrintOptions::Range::kAll);
  printDialogs_.pdfPath = files_.Path("cancelled.pdf");
  bool windowDisabled = false;
  QString status;
  // Polls while the job lets pending events through; cancels a few steps in.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* form = qobject_cast<TPrintForm*>(widget);
      // The prefix would also match "Equation 50", so the exact status is checked after the job:
      // the cancel has to come at the fifth step.
      if (!form || !form->isVisible() || !form->StatusText().startsWith("Equation 5")) continue;
      // Noted while the job runs, because the window is enabled again by the time FilePrintClick
      // returns.
      windowDisabled = !editor.isEnabled();
      status = form->StatusText();
      form->CancelButton()->click();
      poll.stop();
    }
  });
  // Started before the print command, which does not return until the job is over. An interval of
  // 0 fires each time events are let through.
  poll.start(0);
  editor.FilePrintClick();
  EXPECT_TRUE(windowDisabled);
  EXPECT_EQ(status, "Equation 5 of 3000...");
  EXPECT_TRUE(editor.isEnabled());
  EXPECT_FALSE(QFileInfo::exists(files_.Path("cancelled.pdf")));
  for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TPrintForm*>(widget), nullptr);
}

TEST_F(PrintCommandsTest, PrintSetupOnlyShowsTheSetupDialog) {
  TSingleForm& editor = Editor({});
  // One setup dialog from each window makes the two counted below.
  editor.FilePrintSetupClick();
  Collection().FilePrintSetupClick();
  EXPECT_EQ(printDialogs_.setupDialogs, 2);
  EXPECT_EQ(printDialogs_.printDialogs, 0);
}

}  // namespace
