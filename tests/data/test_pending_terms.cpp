// A loaded proof reads each term when its step is first handed out. Nothing
// of that may show: the steps, the saved bytes and the load report are
// those of reading every term at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "tests/fresh_text_table.h"
#include "model/proof.h"
#include "tests/temp_folder.h"
#include "model/text_table.h"

namespace {

// Terms that read back as themselves, and terms that do not.
const std::vector<std::string> kTerms = {
    "<-.-[t].>-",       // as written
    ":12ab:.[f]213",    // counts and labels kept
    "-12'a'",           // a count the wire does not carry
    ":1x:",             // a label's digit taken as a count
    "[]",               // an empty box label becomes "_"
    "[12f]3",           // digits after "[" are dropped
    "- .",              // a blank is no glyph; a trailing "." goes
    "x9.9<",            // digits after "." have no effect
    ":a'n':b:",         // a quote inside a label
    "[a]'x'.:b:'y'.w",  // labels and annotations
    "K23.L45'q",        // an annotation left open
    "",                 // no columns
    "x1234",            // a fourth digit is a glyph of its own
};

std::string FileOf(const std::vector<std::string>& terms) {
  std::string file = std::to_string(terms.size()) + "\r\n";
  for (std::size_t i = 0; i < terms.size(); ++i)
    file += "1,(0,1),0,1," + std::string(i ? "1" : "0") + "\r\n" + (i ? "Manual" : "") + "\r\n" + terms[i] + "\r\n";
  return file;
}

// The proof of the bytes with every term read while reading the file.
std::unique_ptr<TProof> ReadAtOnce(const std::string& bytes, TLoadReport& report) {
  auto proof = std::make_unique<TProof>();
  proof->PopStep();
  ReadProofText(bytes, report, [&](std::unique_ptr<TStep> step) {
    EXPECT_FALSE(step->TermPending());
    proof->PushStep(std::move(step));
  });
  return proof;
}

class PendingTerms : public ::testing::Test, protected TTempFolder, private TFreshTextTable {
 protected:
  PendingTerms() : TTempFolder("vantik-pending-terms") {}
};

}  // namespace

TEST_F(PendingTerms, AStepReadLaterReadsAsWhenReadAtOnce) {
  const std::string file = FileOf(kTerms);
  TLoadReport atOnceReport, laterReport;
  const auto atOnce = ReadAtOnce(file, atOnceReport);
  TProof later;
  ASSERT_TRUE(ReadProofFileText(later, file, laterReport));
  EXPECT_EQ(laterReport.problem, atOnceReport.problem);
  EXPECT_EQ(laterReport.byteCount, atOnceReport.byteCount);
  ASSERT_EQ(later.StepCount(), atOnce->StepCount());
  // From the last step back, so that no step is read in file order.
  for (std::int32_t i = later.StepCount() - 1; i >= 0; --i) {
    const TStep &x = *later.Step(i), &y = *atOnce->Step(i);
    EXPECT_FALSE(x.TermPending());
    EXPECT_EQ(x.grid->ToText(), y.grid->ToText()) << kTerms[static_cast<std::size_t>(i)];
    EXPECT_EQ(std::vector<CellWord>(x.grid->AllCells().begin(), x.grid->AllCells().end()),
              std::vector<CellWord>(y.grid->AllCells().begin(), y.grid->AllCells().end()))
        << kTerms[static_cast<std::size_t>(i)];
    EXPECT_EQ(x.grid->ColumnCount(), y.grid->ColumnCount()) << kTerms[static_cast<std::size_t>(i)];
    EXPECT_EQ(x.number, i);
    EXPECT_EQ(x.key, y.key);
    EXPECT_EQ(x.rule, y.rule);
    EXPECT_EQ(x.comment, y.comment);
    EXPECT_EQ(x.region, y.region);
  }
}

TEST_F(PendingTerms, ALoadedProofReadsATermOnlyWhenItsStepIsHandedOut) {
  const std::string file = FileOf({"[first]", "[second].:third:", "-"});
  const std::uint32_t before = TheTextTable().EntryCount();
  TProof proof;
  TLoadReport report;
  ASSERT_TRUE(LoadProofFile(proof, Write("three.eq", file), report));
  EXPECT_EQ(TheTextTable().EntryCount(), before) << "no label interned by the load";
  EXPECT_EQ(proof.Step(1)->grid->ToText(), "[second].:third:");
  EXPECT_EQ(TheTextTable().EntryCount(), before + 2) << "the labels of step 1 alone";
  const std::unique_ptr<TStep> last = proof.PopStep();
  ASSERT_TRUE(last);
  EXPECT_FALSE(last->TermPending()) << "a step leaves its proof read";
  EXPECT_EQ(last->grid->ToText(), "-");
}

TEST_F(PendingTerms, ReadingEveryTermLeavesNothingToIntern) {
  const std::vector<std::string> terms = {"[first]", "[second].:third:", ":fourth:"};
  TProof proof;
  TLoadReport report;
  ASSERT_TRUE(ReadProofFileText(proof, FileOf(terms), report));
  const std::uint32_t before = TheTextTable().EntryCount();
  proof.ReadEveryTerm();
  EXPECT_EQ(TheTextTable().EntryCount(), before + 4) << "every step's labels";
  for (std::int32_t i = 0; i < proof.StepCount(); ++i)
    EXPECT_EQ(proof.Step(i)->grid->ToText(), terms[static_cast<std::size_t>(i)]);
  EXPECT_EQ(TheTextTable().EntryCount(), before + 4) << "handing the steps out interns nothing more";
}

TEST_F(PendingTerms, SavingAnUntouchedProofWritesWhatReadingAtOnceWrites) {
  const std::vector<std::string> asWritten = {"<-.-[t].>-", ":12ab:.[f]213", "[a]'x'.:b:'y'.w"};
  const struct {
    const char* name;
    std::vector<std::string> terms;
  } cases[] = {{"terms that read back as themselves", asWritten}, {"every kind of term", kTerms}};
  for (const auto& c : cases) {
    const std::string file = FileOf(c.terms);
    TLoadReport report;
    const std::string atOnce = ProofFileText(*ReadAtOnce(file, report));
    TProof untouched;
    ASSERT_TRUE(LoadProofFile(untouched, Write("in.eq", file), report)) << c.name;
    ASSERT_TRUE(SaveProofFile(untouched, Path("out.eq"))) << c.name;
    EXPECT_EQ(Read(Path("out.eq")), atOnce) << c.name;
    // Saving twice, and saving with some steps read, changes nothing.
    EXPECT_EQ(ProofFileText(untouched), atOnce) << c.name;
    untouched.Step(1);
    EXPECT_EQ(ProofFileText(untouched), atOnce) << c.name;
  }
  TLoadReport report;
  EXPECT_EQ(ProofFileText(*ReadAtOnce(FileOf(asWritten), report)), FileOf(asWritten)) << "the same bytes as were read";
}

// Labels that cannot all be stored are told by the load, whether the file
// has few steps or many.
TEST_F(PendingTerms, LabelsThatDoNotFitTheTableAreReportedByTheLoad) {
  const struct {
    int textsInUse;
    TLoadReport::Problem problem;
  } cases[] = {{65000, TLoadReport::Problem::kTextsDropped}, {60000, TLoadReport::Problem::kNone}};
  for (const auto& c : cases) {
    FreeTextTable();
    CreateTextTable();
    std::string many;
    for (int i = 0; i < c.textsInUse; ++i) many += ":in use " + std::to_string(i) + ":";
    TGrid inUse;
    inUse.Parse(many);
    // 1000 labels of their own over 10 steps.
    std::vector<std::string> terms;
    for (int step = 0; step < 10; ++step) {
      std::string term;
      for (int i = 0; i < 100; ++i) term += "[s" + std::to_string(step) + "l" + std::to_string(i) + "]";
      terms.push_back(term);
    }
    TProof proof;
    TLoadReport report;
    EXPECT_EQ(LoadProofFile(proof, Write("labels.eq", FileOf(terms)), report),
              c.problem == TLoadReport::Problem::kNone)
        << c.textsInUse;
    EXPECT_EQ(report.problem, c.problem) << c.textsInUse;
    ASSERT_EQ(proof.StepCount(), 10);
    if (c.problem == TLoadReport::Problem::kNone) {
      for (std::int32_t i = 0; i < 10; ++i) EXPECT_EQ(proof.Step(i)->grid->ToText(), terms[static_cast<std::size_t>(i)]);
    }
  }
}

TEST(PendingStep, ACopyKeepsTheTerm) {
  const auto bytes = std::make_shared<const std::string>("[p].-'q'");
  const std::unique_ptr<TStep> pending = TStep::Loaded(4, TPendingTerm{bytes, *bytes});
  pending->comment = "Manual";
  const std::unique_ptr<TStep> copy = pending->Clone();
  ASSERT_TRUE(copy->TermPending());
  copy->ParsePendingTerm();
  EXPECT_EQ(copy->number, 4);
  EXPECT_EQ(copy->comment, "Manual");
  EXPECT_EQ(copy->grid->ToText(), "[p].-'q'");
}
