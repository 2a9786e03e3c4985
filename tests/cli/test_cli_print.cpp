/*
 * Runs the print and axioms commands on small proof files in a temporary folder and checks exit
 * codes, messages and the files written. Printed PDFs are read back with the external tools
 * pdfinfo and pdftotext, so the print tests need both installed and compare page counts and text,
 * not layout. The axioms tests compare the listing on standard output and look for the same
 * entries in the RTF file. Exit 2 stands for a refused call or an unreadable input; exit 1 for an
 * output that can't be written or, with axioms, a proof with a failing step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/print_inputs.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Two aliases of this class give the print and the axioms tests separate suite names while they
// share one setup.
class CliFiles : public ::testing::Test, protected TTempFolder {
 protected:
  CliFiles() : TTempFolder("vantik-cli-print") {}
};

// Step lines: key, (first cell, end cell), anchor edge, far edge, rule.
const char kManualProof[] =
    "4\n1,(0,1),0,1,0\n\n-\n1,(0,1),0,1,1\nb\n-\n0,(0,1),0,1,28\nT7.  <-.-> = ><\n-\n1,(0,1),-1,0,1\na\n-\n";
// The first line is the number of steps; each step then takes three lines: numbers, comment, term.
// Step 1 here has rule 3, the A1 comment and the term --. Step 2 has rule 1, which marks a
// hand-made step, and its comment b also occurs in the proof above, so a listing of both files has
// a duplicate to merge.
const char kRuleProof[] = "3\n1,(0,1),0,1,0\n\n-\n1,(0,1),0,1,3\nA1.  col = id.col\n--\n1,(0,1),-1,0,1\nb\n-\n";

// Reads a PDF back as a reader would: page count and the text of a page.
struct Pdf {
  // Returns -1 when pdfinfo prints no page count, as for a file that was not made, so a comparison
  // fails with a clear value. stoi skips the blanks after "Pages:".
  static int Pages(const std::string& path) {
    const CliRun info = RunCommand("pdfinfo " + ShellQuote(path));
    const std::size_t at = info.out.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.out.substr(at + 6));
  }
  // All pages, or page `page` only.
  static std::string Text(const std::string& path, int page = 0) {
    // -f and -l are the first and last page to convert; giving both the same number picks one
    // page.
    const std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return RunCommand("pdftotext" + range + " " + ShellQuote(path) + " -").out;
  }
  // The search resumes one character after a hit, so overlapping hits count: "...." holds "..."
  // twice.
  static int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  }
};

using CliPrint = CliFiles;

TEST_F(CliPrint, AProofPrintsItsTitleToShowThatAndEveryStepAsText) {
  const std::string proof = Write("lemma.eq", PrintableProofText(4));
  const CliRun run = RunCli({"print", proof, "-o", Path("out.pdf")});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Pdf::Pages(Path("out.pdf")), 1);
  const std::string text = Pdf::Text(Path("out.pdf"));
  for (const char* word : {"Closed Proof - lemma", "To show that", "rule 1", "rule 2", "rule 3", "1.", "2.", "3."})
    EXPECT_NE(text.find(word), std::string::npos) << word;
  // Nothing is left out of a full print, so no dots may stand in for a comment.
  EXPECT_EQ(Pdf::Text(Path("out.pdf")).find("..."), std::string::npos);
  EXPECT_NE(RunCommand("pdfinfo " + ShellQuote(Path("out.pdf"))).out.find("Vantik - lemma"), std::string::npos);
}

// --pages selects steps, not sheets of paper. Step 2 is the first one printed and the step it
// follows from is not shown, so dots replace its comment "rule 2"; step 3 follows a printed step
// and keeps "rule 3".
TEST_F(CliPrint, PagesTwoToThreeElideTheFirstPrintedComment) {
  const std::string proof = Write("p.eq", PrintableProofText(5));
  ASSERT_EQ(RunCli({"print", proof, "--pages", "2-3", "-o", Path("out.pdf")}).code, 0);
  const std::string text = Pdf::Text(Path("out.pdf"));
  EXPECT_NE(text.find("..."), std::string::npos);
  EXPECT_NE(text.find("rule 3"), std::string::npos);
  for (const char* absent : {"rule 1", "rule 2", "rule 4", "4."}) EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

// The steps run from 0 to 5 with 0, 2 and 4 as key steps. Dots stand before 2 and before 4, where
// 1 and 3 were skipped; step 5, left out at the end, adds none. That makes two.
TEST_F(CliPrint, SelectionPrintsTheKeyStepsWithDotsAfterLeftOutSteps) {
  const std::string proof = Write("p.eq", PrintableProofText(6, {0, 2, 4}));
  ASSERT_EQ(RunCli({"print", proof, "--selection", "-o", Path("out.pdf")}).code, 0);
  const std::string text = Pdf::Text(Path("out.pdf"));
  EXPECT_EQ(Pdf::Count(text, "..."), 2);
  EXPECT_NE(text.find("2."), std::string::npos);
  EXPECT_NE(text.find("4."), std::string::npos);
  for (const char* absent : {"rule", "1.", "3.", "5."}) EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_F(CliPrint, UncollatedCopiesRepeatEachPageInARow) {
  const std::string proof = Write("long.eq", PrintableProofText(120));
  ASSERT_EQ(RunCli({"print", proof, "-o", Path("one.pdf")}).code, 0);
  const int pages = Pdf::Pages(Path("one.pdf"));
  // With a single page, collated and uncollated copies would come in the same order and the
  // comparison below would show nothing.
  ASSERT_GE(pages, 2);
  ASSERT_EQ(RunCli({"print", proof, "--copies", "3", "-o", Path("three.pdf")}).code, 0);
  ASSERT_EQ(Pdf::Pages(Path("three.pdf")), 3 * pages);
  // Page p, copy c (from 0) is expected at 3 * (p - 1) + c + 1: the first copy of page 2 is page 4
  // of the output, after three copies of page 1.
  for (int page = 1; page <= pages; ++page)
    for (int copy = 0; copy < 3; ++copy)
      EXPECT_EQ(Pdf::Text(Path("three.pdf"), 3 * (page - 1) + copy + 1), Pdf::Text(Path("one.pdf"), page))
          << "page " << page << " copy " << copy;
}

TEST_F(CliPrint, CollatedCopiesFollowEachOtherInTheSameFlow) {
  const std::string proof = Write("short.eq", PrintableProofText(3));
  ASSERT_EQ(RunCli({"print", proof, "--copies", "2", "--collate", "-o", Path("out.pdf")}).code, 0);
  EXPECT_EQ(Pdf::Pages(Path("out.pdf")), 1);  // the second copy starts where the first ends
  // Both titles are on the one page, so the second copy was printed and not dropped.
  EXPECT_EQ(Pdf::Count(Pdf::Text(Path("out.pdf")), "Closed Proof - short"), 2);
}

TEST_F(CliPrint, ACollectionStartingWithABreakStartsWithAnEmptyPage) {
  const std::string one = Write("one.eq", PrintableProofText(2)), two = Write("two.eq", PrintableProofText(2));
  // A "-" among the files is a page break. The first one comes before anything is printed and
  // leaves page 1 empty; the second moves two.eq on to page 3.
  ASSERT_EQ(RunCli({"print", "-", one, "-", two, "-o", Path("out.pdf")}).code, 0);
  ASSERT_EQ(Pdf::Pages(Path("out.pdf")), 3);
  // pdftotext ends a page with a form feed, so an empty page still yields some text; only blanks,
  // newlines and form feeds are allowed here.
  EXPECT_EQ(Pdf::Text(Path("out.pdf"), 1).find_first_not_of(" \n\f"), std::string::npos);
  EXPECT_NE(Pdf::Text(Path("out.pdf"), 2).find("Closed Proof - one"), std::string::npos);
  EXPECT_NE(Pdf::Text(Path("out.pdf"), 3).find("Closed Proof - two"), std::string::npos);
  EXPECT_NE(RunCommand("pdfinfo " + ShellQuote(Path("out.pdf"))).out.find("List of proofs"), std::string::npos);
}

TEST_F(CliPrint, AnUnreadableCollectionFilePrintsItsTitle) {
  // cut.eq announces 5 steps and holds one. In a collection neither this file nor a missing one
  // stops the print: each still gets its title, and the exit code stays 0.
  const std::string good = Write("good.eq", PrintableProofText(2)), cut = Write("cut.eq", "5\n0,(0,0),-1,0,0\n\n-\n");
  const CliRun run = RunCli({"print", good, cut, Path("gone.eq"), "-o", Path("out.pdf")});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string text = Pdf::Text(Path("out.pdf"));
  for (const char* title : {"Closed Proof - good", "Closed Proof - cut", "Closed Proof - gone"})
    EXPECT_NE(text.find(title), std::string::npos) << title;
}

TEST_F(CliPrint, RefusesWhatThePrintDialogWouldNotOffer) {
  const std::string proof = Write("p.eq", PrintableProofText(3));
  const std::vector<std::vector<std::string>> refused = {
      {"print", proof},                                              // no output
      {"print", proof, "--pages", "0-2", "-o", Path("x.pdf")},      // below the first page
      {"print", proof, "--pages", "2-4", "-o", Path("x.pdf")},      // past the last step
      {"print", proof, "--pages", "3-2", "-o", Path("x.pdf")},
      {"print", proof, "--selection", "-o", Path("x.pdf")},         // no key step
      {"print", proof, proof, "--pages", "1-1", "-o", Path("x.pdf")},  // a collection has no pages
      {"print", proof, "--copies", "0", "-o", Path("x.pdf")},
      {"print", Path("gone.eq"), "-o", Path("x.pdf")},
  };
  for (const auto& args : refused) EXPECT_EQ(RunCli(args).code, 2) << args.size() << " " << args.back();
  // One look after the loop is enough, because the refused calls that name an output all name
  // x.pdf.
  EXPECT_FALSE(fs::exists(Path("x.pdf")));
  // This call is well formed and fails only when writing, hence 1 instead of 2.
  const CliRun run = RunCli({"print", proof, "-o", Path("no/such/folder/x.pdf")});
  EXPECT_EQ(run.code, 1);
}

using CliAxioms = CliFiles;

TEST_F(CliAxioms, ListsWhatTheProofsRestOnAndWritesTheSameAsRtf) {
  const std::string first = Write("one.eq", kManualProof), second = Write("two.eq", kRuleProof);
  const CliRun run = RunCli({"axioms", first, "-", second, "-o", Path("out.rtf")});
  EXPECT_EQ(run.code, 1) << "the fixtures' rule steps are made up: " << run.err;
  // Comments of hand-made steps come first, then the rules, each group sorted and merged over both
  // files: b occurs in both proofs but is listed once.
  EXPECT_EQ(run.out, "(Manual steps)\na\nb\n\nA1.  col = id.col\nT7.  <-.-> = ><\n");
  const std::string rtf = Read(Path("out.rtf"));
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  // The leading newline ties the match to a line that consists of a alone, not one that merely
  // ends in that letter.
  const std::size_t a = rtf.find("\na\\par"), b = rtf.find("b\\par"), t7 = rtf.find("T7.  <-.-> = ><\\par");
  EXPECT_NE(a, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, t7);
  EXPECT_NE(t7, std::string::npos);
}

// Each file that does not read is named with its reason, and nothing is
// listed or written.
// A proof whose rule steps all follow, with a hand-made step.
const char kHoldingProof[] =
    "4\n1,(0,1),0,2,0\n\n<.>\n0,(0,1),0,2,1\nby hand\n<.>\n0,(0,1),1,2,49\nline.  <.> = -.-\n-.-\n"
    "1,(0,1),-1,2,5\nA1.  col.id.col = col.col\n-\n";
// The order is that of the text, not of the steps: A1 belongs to step 3 and still precedes the
// rule of step 2.
const char kHoldingListing[] = "(Manual steps)\nby hand\n\nA1.  col.id.col = col.col\nline.  <.> = -.-\n";

TEST_F(CliAxioms, NamesEveryFileItCouldNotReadAndListsNothing) {
  const std::string good = Write("one.eq", kHoldingProof);
  const std::string rule = kHoldingProof;
  struct Case {
    const char* name;
    std::string path;
    const char* reason;
  };
  // The damaged files are derived from a good proof with steps 0 to 3. Cutting at the numbers line
  // of step 3 leaves that line missing; cutting just before its comment leaves a step begun but
  // not finished, so step 2 is the last whole one. With the count lowered to 2, steps 0 and 1 are
  // read and the remaining text does not belong to the file, hence "after step 1".
  const Case cases[] = {
      {"missing", Path("missing.eq"), "No such file or directory"},
      {"a folder", Folder().string(), "not a regular file"},
      {"no step count", Write("words.eq", "no count\n"), "the first line holds no step count"},
      {"cut before a step", Write("cut.eq", rule.substr(0, rule.find("1,(0,1),-1"))),
       "its numbers line is missing or does not begin with a number"},
      {"cut in a step", Write("cut-in.eq", rule.substr(0, rule.find("A1.") - 1)), "damaged after step 2"},
      {"count too small", Write("damaged.eq", "2" + rule.substr(1)), "damaged after step 1"},
  };
  for (const Case& c : cases) {
    // The good proof is given as well, to show that one unreadable file holds back the listing of
    // the others.
    const CliRun run = RunCli({"axioms", c.path, "-", good, "-o", Path("out.rtf")});
    EXPECT_EQ(run.code, 2) << c.name;
    EXPECT_EQ(run.err, "vantik2-cli: cannot read " + c.path + ": " + c.reason + "\n") << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_FALSE(fs::exists(Path("out.rtf"))) << c.name;
  }
  // Reading goes on after the first bad file, so a single run names both, in the order given.
  const CliRun two = RunCli({"axioms", Path("gone.eq"), good, Path("lost.eq")});
  EXPECT_EQ(two.code, 2);
  EXPECT_EQ(two.err, "vantik2-cli: cannot read " + Path("gone.eq") + ": No such file or directory\n" +
                         "vantik2-cli: cannot read " + Path("lost.eq") + ": No such file or directory\n");
}

// A proof whose rule step fails is listed as one that holds, so that a
// script reading the listing sees the same lines; the exit and standard
// error say which step fails.
TEST_F(CliAxioms, AFailingProofExitsOneAndNamesTheStep) {
  const std::string holds = Write("holds.eq", kHoldingProof);
  std::string wrong = kHoldingProof;
  // Replaces the last term, - alone on its line, by -.-, while the comment and the rule number of
  // step 3 stay. The rule still yields -, so the step no longer follows.
  wrong.replace(wrong.rfind("\n-\n"), 3, "\n-.-\n");
  const std::string fails = Write("fails.eq", wrong);
  // Confirms with check that the changed proof really fails; otherwise the comparisons below would
  // be between two proofs that hold.
  ASSERT_EQ(RunCli({"check", fails}).code, 1) << "the fixture must fail its check";

  const CliRun good = RunCli({"axioms", holds});
  const CliRun bad = RunCli({"axioms", fails});
  EXPECT_EQ(good.code, 0);
  EXPECT_EQ(good.err, "");
  EXPECT_EQ(bad.code, 1);
  EXPECT_EQ(good.out, kHoldingListing);
  EXPECT_EQ(bad.out, good.out);
  EXPECT_EQ(bad.err, fails + ":3: rule 5 \"A1.  col.id.col = col.col\" gives -, not -.-\n");

  // A failing step does not hold back the output as an unreadable file does: the RTF is written
  // and only the exit code tells.
  EXPECT_EQ(RunCli({"axioms", holds, fails, "-o", Path("out.rtf")}).code, 1);
  EXPECT_TRUE(fs::exists(Path("out.rtf")));
  EXPECT_EQ(RunCli({"axioms", fails, Path("gone.eq")}).code, 2) << "a file not read outweighs a failing step";
}

TEST_F(CliAxioms, RefusesWithoutFilesOrWithAnUnwritableOutput) {
  EXPECT_EQ(RunCli({"axioms"}).code, 2);
  // An -o without a path after it is a wrong call, not a request to skip the file.
  EXPECT_EQ(RunCli({"axioms", Write("one.eq", kManualProof), "-o"}).code, 2);
  const CliRun run = RunCli({"axioms", Write("two.eq", kRuleProof), "-o", Path("no/such/folder/out.rtf")});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("cannot write"), std::string::npos);
}

}  // namespace
