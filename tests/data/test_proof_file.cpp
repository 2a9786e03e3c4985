/*
 * Covers writing proofs to disk and reading them back, whole or one step at a time. A file holds a
 * step count, then three lines per step: numbers, comment and term. Reading keeps the steps before
 * any damage, and the load report says what went wrong and at which step; the step-by-step readers
 * must report the same as a load. Saving must leave the old file intact when it fails. The label
 * tests also depend on the text table that proofs share, which has limited room.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "tests/fresh_text_table.h"
#include "model/proof.h"
#include "files/proof_file_limit.h"
#include "tests/temp_folder.h"
#include "model/text_table.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

namespace fs = std::filesystem;

namespace {

// Protected inheritance gives the tests Path, Write and Read directly. Write returns the path of
// the file it made, so it can stand as the argument of a load.
class ProofFile : public ::testing::Test, protected TTempFolder {
 protected:
  ProofFile() : TTempFolder("vantik-proof-file") {}
};

// The example proof: the starting term, its box selected, then "Manual".
void BuildExample(TProof& proof) {
  proof.Step(0)->grid->Parse("<-.-[t].>-");
  TRegion region{1, 2, 1, 2};
  AppendRuleStep(proof, kManualRule, region);
}

// A numbers line holds the key, the region's second pair in parentheses, its first pair, and the
// rule. Both pairs are 1,2 here, so this example cannot show a swap; NumbersOfAStepLine can.
const char kExampleFile[] = "2\r\n1,(1,2),1,2,0\r\n\r\n<-.-[t].>-\r\n1,(1,2),1,2,1\r\nManual\r\n<-.-[t].>-\r\n";

void ExpectSameSteps(const TProof& a, const TProof& b) {
  // On a mismatch this leaves only the helper, before it can index a step that one proof lacks;
  // the calling test goes on.
  ASSERT_EQ(a.StepCount(), b.StepCount());
  for (std::int32_t i = 0; i < a.StepCount(); ++i) {
    const TStep &x = *a.Step(i), &y = *b.Step(i);
    EXPECT_EQ(x.key, y.key) << i;
    EXPECT_EQ(x.region, y.region) << i;
    EXPECT_EQ(x.rule, y.rule) << i;
    EXPECT_EQ(x.comment, y.comment) << i;
    EXPECT_EQ(x.grid->ToText(), y.grid->ToText()) << i;
    EXPECT_EQ(y.number, i);
  }
}

}  // namespace

TEST_F(ProofFile, TheExampleIsWrittenByteForByte) {
  TProof proof;
  BuildExample(proof);
  ASSERT_TRUE(SaveProofFile(proof, Path("a.eq")));
  EXPECT_EQ(Read(Path("a.eq")), kExampleFile);
}

TEST_F(ProofFile, SavedAndLoadedProofsAreIdentical) {
  TProof proof;
  BuildExample(proof);
  TRegion region{0, 3, 0, 1};
  AppendRuleStep(proof, kEncloseInBangRule, region);
  // Neither reading nor writing may trim the comment line.
  proof.LastStep()->comment = "  leading blanks stay";
  proof.LastStep()->grid->Parse("x12'swap'.:21a:.[f]213");
  ASSERT_TRUE(SaveProofFile(proof, Path("b.eq")));

  TProof loaded;
  ASSERT_TRUE(LoadProofFile(loaded, Path("b.eq")));
  ExpectSameSteps(proof, loaded);
  ASSERT_TRUE(SaveProofFile(loaded, Path("c.eq")));
  // Comparing the two files also catches a difference that the field comparison does not look at.
  EXPECT_EQ(Read(Path("b.eq")), Read(Path("c.eq")));
}

TEST_F(ProofFile, LfOnlyFilesReadLikeCrLfFiles) {
  std::string lf = kExampleFile;
  // Searches from the start after each removal and stops once no carriage return is left.
  for (std::size_t at; (at = lf.find('\r')) != std::string::npos;) lf.erase(at, 1);
  TProof a, b, example;
  BuildExample(example);
  ASSERT_TRUE(LoadProofFile(a, Write("crlf.eq", kExampleFile)));
  ASSERT_TRUE(LoadProofFile(b, Write("lf.eq", lf)));
  ExpectSameSteps(example, a);
  ExpectSameSteps(example, b);
}

TEST_F(ProofFile, ReadingFollowsTheFormat) {
  // The array holds zero bytes inside the text, so the table builds its string with an explicit
  // length, sizeof less the closing zero. Built from the pointer alone, it would end at "ab".
  static const char kWithNul[] = "1\n1,(0,1),0,1,0\nab\0cd\n-\0>\n";
  struct Case {
    const char* name;
    std::string bytes;
    bool ok;
    // The steps kept, also when the load fails: announcing three and holding two gives false and
    // 2.
    std::int32_t steps;
  };
  // A file with nothing but blanks is a proof without steps, yet a written count of 0 is refused.
  // A numbers line counts only once its line break is there: with it, a missing comment and term
  // read as empty; without it, the step is dropped. With two billion announced, reading ends after
  // the one step present.
  const Case cases[] = {
      {"empty file", "", true, 0},
      {"blank file", " \r\n\r\n", true, 0},
      {"zero steps", "0\r\n", false, 0},
      {"negative count", "-4\n1,(0,0),-1,0,0\n\n-\n", false, 0},
      {"no count", "steps\n", false, 0},
      {"announces three, holds two", "3\n1,(0,1),0,1,0\n\n-\n0,(0,1),0,1,1\nManual\n-\n", false, 2},
      {"empty comment", "1\n1,(0,1),0,1,0\n\n-\n", true, 1},
      {"step line of blanks", "2\n1,(0,1),0,1,0\n\n-\n   \n", false, 1},
      {"step line without a number", "1\nkey,(0,1)\n\n-\n", false, 0},
      {"missing comment and term", "1\n1,(0,1),0,1,0\n", true, 1},
      {"cut inside the numbers line", "1\n1,(0,1),0,1,0", false, 0},
      {"two billion steps announced", "2000000000\n1,(0,1),0,1,0\n\n-\n", false, 1},
      {"NUL bytes", std::string(kWithNul, sizeof kWithNul - 1), false, 0},
  };
  for (const Case& c : cases) {
    TProof proof;
    EXPECT_EQ(LoadProofFile(proof, Write("case.eq", c.bytes)), c.ok) << c.name;
    // A new proof starts with one step, so a count of 0 also shows that loading cleared it.
    EXPECT_EQ(proof.StepCount(), c.steps) << c.name;
  }
}

TEST_F(ProofFile, NumbersOfAStepLine) {
  // The second step gives only the key and the parenthesised pair, so 4, 5 and rule 6 carry over
  // from the first. Its comment loses both carriage returns but keeps its leading blanks. In the
  // third, 010 is 8, 0X1f is 31, and 200 becomes 200 - 256 = -56. In the fourth, 9 counts as a set
  // key and the blank after the comma leaves all other numbers as they were.
  const std::string file =
      "4\n"
      "1,(2,3),4,5,6\nfirst\n-\n"
      "0,(7,8)\n  second\r\r\n-.-\n"
      "0x1,(010,-2),0X1f,+3,200\nthird\n<\n"
      "9, (1,1),1,1,1\nfourth\n>\n";
  TProof proof;
  ASSERT_TRUE(LoadProofFile(proof, Write("numbers.eq", file)));
  ASSERT_EQ(proof.StepCount(), 4);
  struct Expected {
    bool key;
    TRegion region;
    std::int8_t rule;
    const char* comment;
  };
  // Regions are written here in the type's own order, so (2,3),4,5 in the file is {4, 5, 2, 3}.
  const Expected expected[] = {
      {true, {4, 5, 2, 3}, 6, "first"},
      {false, {4, 5, 7, 8}, 6, "  second"},  // missing numbers repeat the previous step's
      {true, {31, 3, 8, -2}, -56, "third"},   // octal, hexadecimal, 200 cut to 8 bits
      {true, {31, 3, 8, -2}, -56, "fourth"},  // a blank stops the pattern after the key
  };
  for (std::int32_t i = 0; i < 4; ++i) {
    const TStep& step = *proof.Step(i);
    EXPECT_EQ(step.key, expected[i].key) << i;
    EXPECT_EQ(step.region, expected[i].region) << i;
    EXPECT_EQ(step.rule, expected[i].rule) << i;
    EXPECT_EQ(step.comment, expected[i].comment) << i;
    EXPECT_EQ(step.number, i);
  }
}

TEST_F(ProofFile, LongLinesAreReadWhole) {
  std::string term;
  for (int i = 0; i < 500000; ++i) term += "-.";
  // The half million wires and this box make 500,001 columns on a single line of about a million
  // bytes.
  term += "[" + std::string(3000, 'q') + "]";
  const std::string comment(5000, 'c');
  TProof proof;
  proof.Step(0)->grid->Parse(term);
  proof.Step(0)->comment = comment;
  ASSERT_TRUE(SaveProofFile(proof, Path("long.eq")));
  TProof loaded;
  ASSERT_TRUE(LoadProofFile(loaded, Path("long.eq")));
  ASSERT_EQ(loaded.StepCount(), 1);
  EXPECT_EQ(loaded.Step(0)->comment, comment);
  EXPECT_EQ(loaded.Step(0)->grid->ColumnCount(), 500001);
  EXPECT_EQ(loaded.Step(0)->grid->ToText(), proof.Step(0)->grid->ToText());
}

TEST_F(ProofFile, ACommentWithALineBreakCannotShiftTheSteps) {
  TProof proof;
  BuildExample(proof);
  proof.LastStep()->comment = "two\nlines";
  ASSERT_TRUE(SaveProofFile(proof, Path("c.eq")));
  TProof loaded;
  ASSERT_TRUE(LoadProofFile(loaded, Path("c.eq")));
  ASSERT_EQ(loaded.StepCount(), 2);
  // The break is written as a blank. Left in, "lines" would be read as the term and every later
  // line would move down by one.
  EXPECT_EQ(loaded.Step(1)->comment, "two lines");
  EXPECT_EQ(loaded.Step(1)->grid->ToText(), "<-.-[t].>-");
}

TEST_F(ProofFile, ReadOnlyFilesOpen) {
  const std::string path = Write("ro.eq", kExampleFile);
  // Without write permission, the load succeeds only if it asks for read access alone.
  fs::permissions(path, fs::perms::owner_read);
  TProof proof;
  EXPECT_TRUE(LoadProofFile(proof, path));
  EXPECT_EQ(proof.StepCount(), 2);
}

TEST_F(ProofFile, FailuresToOpenAreReported) {
  TProof proof;
  TLoadReport report;
  EXPECT_FALSE(LoadProofFile(proof, Path("missing.eq"), report));
  EXPECT_EQ(report.problem, TLoadReport::Problem::kCannotOpen);
  // A failed open clears the proof as well: its starting step is gone.
  EXPECT_EQ(proof.StepCount(), 0);
}

TEST_F(ProofFile, OnlyRegularFilesAreRead) {
  const std::string fifo = Path("pipe.eq");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = Path("zero.eq");
  // The link is judged by what it points to, so it is refused like the device itself.
  fs::create_symlink("/dev/zero", link);
  // A pipe without a writer would block, /dev/zero would never end.
  for (const std::string& path : {Folder().string(), fifo, std::string("/dev/zero"), link}) {
    TProof proof;
    TLoadReport report;
    EXPECT_FALSE(LoadProofFile(proof, path, report)) << path;
    EXPECT_EQ(report.problem, TLoadReport::Problem::kNotRegularFile) << path;
    EXPECT_EQ(proof.StepCount(), 0) << path;
  }
}

// A file past the largest a proof may be is refused before a byte is read:
// a sparse file of 100 GB costs no disk and would exhaust memory if read.
TEST_F(ProofFile, FilesPastTheLargestProofAreRefusedUnread) {
  struct Case {
    const char* name;
    std::uint64_t size;
    TLoadReport::Problem problem;
  };
  // The shift is done in 64 bits because 100 << 30, about 107 billion, does not fit in 32. The
  // largest allowed file passes the size test, and its zero bytes then yield no step count.
  const Case cases[] = {
      {"one byte past the largest", kMaxProofFileBytes + 1, TLoadReport::Problem::kTooLarge},
      {"100 GB", std::uint64_t{100} << 30, TLoadReport::Problem::kTooLarge},
      // Read through, and found to hold no number.
      {"the largest", kMaxProofFileBytes, TLoadReport::Problem::kNoStepCount},
  };
  for (const Case& c : cases) {
    const std::string path = Path("sparse.eq");
    // Truncating drops the previous case's size, so each file grows from nothing and holds only
    // zeros.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(c.size)), 0) << c.name;
    ::close(fd);

    TProof proof;
    TLoadReport report;
    EXPECT_FALSE(LoadProofFile(proof, path, report)) << c.name;
    EXPECT_EQ(report.problem, c.problem) << c.name;
    // The size is reported for refused files too, so a message can state it.
    EXPECT_EQ(report.byteCount, c.size) << c.name;
    EXPECT_EQ(proof.StepCount(), 0) << c.name;

    TLoadReport streamed;
    bool handed = false;
    // The step-by-step reader has to refuse at the same point, before it hands over anything.
    EXPECT_FALSE(ReadProofFile(path, streamed, [&](std::unique_ptr<TStep>) { handed = true; })) << c.name;
    EXPECT_EQ(streamed.problem, c.problem) << c.name;
    EXPECT_FALSE(handed) << c.name;
  }
  EXPECT_NE(TooLargeReason(std::uint64_t{100} << 30).find("256 MiB"), std::string::npos) << "the limit is named";
}

// The bytes the program never writes: what came before them is kept, and
// the report names the first step that was not read.
TEST_F(ProofFile, DamageIsReportedAfterTheStepsItFollows) {
  // The count must stay a single character, as withCount replaces just the first one.
  std::string fiveSteps = "5\r\n";
  for (int i = 0; i < 5; ++i) fiveSteps += "0,(0,1),0,1,1\r\nstep " + std::to_string(i) + "\r\n-.-\r\n";
  const auto withCount = [&](const std::string& count) { return count + fiveSteps.substr(1); };
  // Keeps the first six characters of the last step's numbers line, "0,(0,1", so four whole steps
  // stand before the cut.
  const std::string cut = fiveSteps.substr(0, fiveSteps.rfind("0,(0,1),0") + 6);
  std::string nulTerm = fiveSteps;
  // Looks for the term after "step 3", so steps 0 to 2 stay whole. The length 3 keeps the zero
  // byte in the replacement.
  nulTerm.replace(nulTerm.find("-.-", nulTerm.find("step 3")), 3, std::string("-\0-", 3));
  struct Case {
    const char* name;
    std::string bytes;
    // Also the expected failedStep: steps count from 0, so with three read the first unread one is
    // number 3. Damage after the last step reports 5, one past the end.
    std::int32_t stepsRead;
  };
  // A count that is too low is noticed by what remains: after two steps, further text follows.
  const Case cases[] = {
      {"count damaged to 2", withCount("2"), 2},
      {"count damaged to 0", withCount("0"), 0},
      {"count damaged to -5", withCount("-5"), 0},
      {"a text that starts with 0", "0 is where counting starts\nand this is a note\n", 0},
      {"cut inside the last numbers line", cut, 4},
      {"NUL in a term", nulTerm, 3},
      {"NUL after the steps", fiveSteps + std::string("\0\0", 2), 5},
      {"text after the steps", fiveSteps + "more\r\n", 5},
  };
  for (const Case& c : cases) {
    TProof proof;
    TLoadReport report;
    EXPECT_FALSE(LoadProofFile(proof, Write("damaged.eq", c.bytes), report)) << c.name;
    EXPECT_EQ(report.problem, TLoadReport::Problem::kDamaged) << c.name;
    EXPECT_EQ(report.failedStep, c.stepsRead) << c.name;
    ASSERT_EQ(proof.StepCount(), c.stepsRead) << c.name;
    for (std::int32_t i = 0; i < c.stepsRead; ++i) EXPECT_EQ(proof.Step(i)->comment, "step " + std::to_string(i));
  }
  TProof whole;
  EXPECT_TRUE(LoadProofFile(whole, Write("whole.eq", fiveSteps + "\r\n  \r\n"))) << "blank lines after the steps";
  EXPECT_EQ(whole.StepCount(), 5);
}

TEST_F(ProofFile, AFailedWriteLeavesTheOldFileWhole) {
  const std::string path = Write("keep.eq", kExampleFile);
  TProof proof;
  BuildExample(proof);
  // One column of 4,000 wires, well over the 1,000 bytes allowed below.
  proof.Step(0)->grid->Parse(std::string(4000, '-'));
  // A file size limit makes the write fail the way a full disk does.
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // The signal's default action ends the process; ignored, the write returns an error that the
  // save can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again afterwards.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later because the limit holds for the whole process, including
  // test output that goes to a file.
  const bool saved_ok = SaveProofFile(proof, path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(Read(path), kExampleFile);
  // keep.eq must be the folder's only entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(ProofFile, SavingKeepsTheFilesModeAndFollowsLinks) {
  const std::string path = Write("mode.eq", "junk");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(path, Path("link.eq"));
  TProof proof;
  BuildExample(proof);
  // Saved through the link: replacing the link by a new file would leave "junk" in its target and
  // fail the checks below.
  ASSERT_TRUE(SaveProofFile(proof, Path("link.eq")));
  EXPECT_TRUE(fs::is_symlink(Path("link.eq")));
  EXPECT_EQ(Read(path), kExampleFile);
  // The mask leaves the read, write and execute bits, so special mode bits do not matter.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProofFile, SavingWhereNoFileCanBeMadeFails) {
  TProof proof;
  EXPECT_FALSE(SaveProofFile(proof, Path("no/such/folder/x.eq")));
  EXPECT_FALSE(SaveProofFile(proof, ""));
  // A folder is an existing path that cannot be replaced by a file.
  EXPECT_FALSE(SaveProofFile(proof, Folder().string()));
}

namespace {

class ProofFileTexts : public ProofFile, private TFreshTextTable {
 protected:
  // Labels run from L<from> up to but not including L<to>, so ranges that do not overlap share
  // none.
  static std::string Atoms(int from, int to) {
    std::string term;
    for (int i = from; i < to; ++i) term += ":L" + std::to_string(i) + ":";
    return term;
  }
  // A proof of one step whose term has that many atoms, each labelled apart.
  static std::string AtomsFile(int count) { return "1\r\n0,(0,1),0,1,0\r\n\r\n" + Atoms(0, count) + "\r\n"; }
  // The same atoms spread over steps of 1,000 each, made by hand.
  static std::string SpreadAtomsFile(int steps) {
    // Step n holds labels 1000n to 1000n + 999, so 70 steps carry 70,000 different ones, the same
    // set as AtomsFile(70000).
    std::string text = std::to_string(steps) + "\r\n0,(0,1),0,1,0\r\n\r\n" + Atoms(0, 1000) + "\r\n";
    for (int step = 1; step < steps; ++step)
      text += "0,(0,1),0,1,1\r\nManual\r\n" + Atoms(1000 * step, 1000 * (step + 1)) + "\r\n";
    return text;
  }
};

}  // namespace

TEST_F(ProofFileTexts, LabelsThatDoNotFitAreReported) {
  TLoadReport report;
  {
    // The block ends this proof's life before the next load. Its labels and the next 60,000 would
    // not fit together.
    TProof proof;
    EXPECT_FALSE(LoadProofFile(proof, Write("many.eq", AtomsFile(70000)), report));
    EXPECT_EQ(report.problem, TLoadReport::Problem::kTextsDropped);
    EXPECT_EQ(proof.StepCount(), 1) << "the steps are read, some without their labels";
  }
  TProof fits;
  EXPECT_TRUE(LoadProofFile(fits, Write("fits.eq", AtomsFile(60000)), report)) << "the other proof's texts are reclaimed";
  // The report is used a second time, so the load must also reset the earlier problem.
  EXPECT_EQ(report.problem, TLoadReport::Problem::kNone);
}

// Reading steps one by one lets the text table reclaim the labels of the
// steps already dropped; it must still refuse what a load refuses.
TEST_F(ProofFileTexts, StepsReadOneByOneFitWhereALoadFits) {
  struct Case {
    const char* name;
    std::string text;
    TLoadReport::Problem problem;
  };
  const Case cases[] = {
      {"70,000 labels in one term", AtomsFile(70000), TLoadReport::Problem::kTextsDropped},
      {"70,000 labels over 70 steps", SpreadAtomsFile(70), TLoadReport::Problem::kTextsDropped},
      {"60,000 labels over 60 steps", SpreadAtomsFile(60), TLoadReport::Problem::kNone},
  };
  for (const Case& c : cases) {
    TLoadReport streamed;
    std::int32_t handed = 0;
    // The handler takes each step by value and drops it on return, so no term outlives its call. A
    // reader that counted only the labels still in use would accept the 70 steps; it has to refuse
    // them as the load does. The refusal does not hold steps back: each is still handed over.
    EXPECT_EQ(ReadProofText(c.text, streamed, [&](std::unique_ptr<TStep>) { ++handed; }),
              c.problem == TLoadReport::Problem::kNone)
        << c.name;
    EXPECT_EQ(streamed.problem, c.problem) << c.name;
    TLoadReport loaded;
    TProof proof;
    // The return value is left aside; the report is what gets compared.
    ReadProofFileText(proof, c.text, loaded);
    EXPECT_EQ(loaded.problem, c.problem) << c.name;
    EXPECT_EQ(handed, proof.StepCount()) << c.name << ": every step is handed over, as a load keeps it";
  }
}

// Steps read one by one are the steps a load keeps, in order; a damaged
// file reports as a load does.
TEST(ProofFileSteps, AreHandedOverOneByOneAsTheLoadReadsThem) {
  const std::string text = "3\r\n1,(0,1),0,1,0\r\n\r\n-<\r\n0,(0,1),0,1,4\r\nA1.  col = col.id\r\n-<.--\r\n"
                           "1,(-1,0),0,0,1\r\nManual\r\n<\r\n";
  TProof whole;
  TLoadReport wholeReport;
  ASSERT_TRUE(ReadProofFileText(whole, text, wholeReport));
  std::vector<std::string> seen;
  TLoadReport report;
  std::unique_ptr<TStep> last;
  ASSERT_TRUE(ReadProofText(text, report, [&](std::unique_ptr<TStep> step) {
    // The fields are read before the step is moved away below. The number must already be set when
    // the step is handed over, since no proof is there to assign it.
    seen.push_back(std::to_string(step->number) + " " + std::to_string(step->rule) + " " + step->comment + " " +
                   step->grid->ToText());
    // Takes ownership and frees the step held before, so steps do not pile up while reading.
    last = std::move(step);
  }));
  ASSERT_EQ(seen.size(), 3u);
  for (std::int32_t i = 0; i < whole.StepCount(); ++i) {
    const TStep& step = *whole.Step(i);
    EXPECT_EQ(seen[static_cast<std::size_t>(i)], std::to_string(step.number) + " " + std::to_string(step.rule) + " " +
                                                     step.comment + " " + step.grid->ToText());
  }
  EXPECT_EQ(report.byteCount, wholeReport.byteCount);

  // Two steps are announced and one is present, so both ways of reading must name the same problem
  // and the same step.
  TLoadReport damaged;
  EXPECT_FALSE(ReadProofText("2\r\n1,(0,1),0,1,0\r\n\r\n-\r\n", damaged, [](std::unique_ptr<TStep>) {}));
  TProof proof;
  TLoadReport damagedWhole;
  EXPECT_FALSE(ReadProofFileText(proof, "2\r\n1,(0,1),0,1,0\r\n\r\n-\r\n", damagedWhole));
  EXPECT_EQ(damaged.problem, damagedWhole.problem);
  EXPECT_EQ(damaged.failedStep, damagedWhole.failedStep);
}
