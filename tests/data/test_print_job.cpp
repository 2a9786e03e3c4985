/*
 * Runs whole print jobs against a recording printer and compares what was drawn, what the progress
 * display showed and which document events took place. Small helpers build or read proofs,
 * PrintProof or PrintCollection prints them, and Drawn flattens the canvas into a list of texts
 * that can be compared in one line. The fixture's printer and progress recorder collect everything
 * a test prints, so statuses and positions are read as parallel lists, one position for each
 * status. The last part reads proofs from text and looks for the red crosses beside steps that
 * fail the proof check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/print_fakes.h"
#include "tests/print_inputs.h"
#include "files/proof_file.h"
#include "print/print_job.h"
#include "rules/proof_check.h"
#include "rules/rule_numbers.h"

namespace {

using Texts = std::vector<std::string>;

// A proof of n steps whose step i carries the comment "rule i"; the
// listed steps are key steps.
std::unique_ptr<TProof> MakeProof(std::int32_t n, std::vector<std::int32_t> keys = {}) {
  // A new proof already holds step 0, so only its term is filled in and the loop pushes steps 1 to
  // n - 1. The result has n steps only for n of at least 1.
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse("-");
  for (std::int32_t i = 1; i < n; ++i) {
    auto step = std::make_unique<TStep>();
    step->grid->Parse("-");
    step->rule = kInsertIdentityBeforeRule;
    step->comment = "rule " + std::to_string(i);
    proof->PushStep(std::move(step));
  }
  // The flags are cleared first, so that exactly the listed steps are key steps whatever a step
  // starts with. Each listed index must be below n.
  for (std::int32_t i = 0; i < n; ++i) proof->Step(i)->key = false;
  for (std::int32_t k : keys) proof->Step(k)->key = true;
  return proof;
}

// The texts drawn, in order: boxed texts as they are, numbers as "#n.",
// "=" signs left out, and "|" where a new page starts.
Texts Drawn(const TRecordingTarget& target) {
  Texts texts;
  // The order of the tests matters: a boxed text is kept whatever it says, and only unboxed texts
  // are checked for "=". An unboxed "2." becomes "#2.", which keeps numbers apart from comments.
  for (const auto& text : target.canvas.texts) {
    if (text.kind == "page") texts.push_back("|");
    else if (text.kind == "boxed") texts.push_back(text.text);
    else if (text.text != "=") texts.push_back("#" + text.text);
  }
  return texts;
}

class PrintJobTest : public ::testing::Test {
 protected:
  // The page is tall enough for every proof here, so a "|" in the expected texts comes from a copy
  // or a listed break, not from a full page.
  TRecordingTarget printer_{2000, 100000};
  TRecordingProgress progress_;
};

TEST_F(PrintJobTest, AllStepsWithTitleAndToShowThat) {
  auto proof = MakeProof(3);
  EXPECT_EQ(PrintProof(printer_, progress_, *proof, "/tmp/lemma.eq", PrintOptions(TPrintOptions::Range::kAll)),
            TPrintResult::kPrinted);
  EXPECT_EQ(printer_.events, (Texts{"begin Vantik - lemma", "end"}));
  EXPECT_EQ(Drawn(printer_), (Texts{"Closed Proof - lemma", "To show that", "rule 1", "#1.", "rule 2", "#2."}));
  // Step 0 has a status although it draws no text of its own. Each equation's position is the
  // count of equations before it, and "Finishing..." reaches the range, here 3.
  EXPECT_EQ(progress_.statuses, (Texts{"Printing...", "Printing...", "Equation 0 of 3...", "Equation 1 of 3...",
                                       "Equation 2 of 3...", "Finishing..."}));
  EXPECT_EQ(progress_.positions, (std::vector<std::int32_t>{0, 0, 0, 1, 2, 3}));
  EXPECT_EQ(progress_.range, 3);
}

TEST_F(PrintJobTest, AProofOfOneStepHasNoToShowThat) {
  auto proof = MakeProof(1);
  PrintProof(printer_, progress_, *proof, "", PrintOptions(TPrintOptions::Range::kAll));
  EXPECT_EQ(Drawn(printer_), (Texts{"Closed Proof - [Unnamed]"}));
}

TEST_F(PrintJobTest, PageRangeElidesTheFirstPrintedComment) {
  auto proof = MakeProof(5);
  TPrintOptions options = PrintOptions(TPrintOptions::Range::kPages);
  options.fromPage = 2;
  options.toPage = 3;
  PrintProof(printer_, progress_, *proof, "p.eq", options);
  // Step 1 is not printed, so the comment of step 2 would refer to a picture that is absent, and
  // dots stand in its place. Step 3 follows a printed step and keeps its comment. The range is 3 -
  // 2 + 1 = 2 equations.
  EXPECT_EQ(Drawn(printer_), (Texts{"Closed Proof - p", "To show that", "...", "#2.", "rule 3", "#3."}));
  EXPECT_EQ(progress_.statuses, (Texts{"Printing...", "Printing...", "Equation 2", "Equation 3", "Finishing..."}));
  EXPECT_EQ(progress_.range, 2);
}

TEST_F(PrintJobTest, PageRangePastTheLastStepStopsAtIt) {
  auto proof = MakeProof(3);
  TPrintOptions options = PrintOptions(TPrintOptions::Range::kPages);
  options.fromPage = 2;
  // The last step is number 2, so a toPage of 3 lies one past the end.
  options.toPage = 3;
  PrintProof(printer_, progress_, *proof, "p.eq", options);
  EXPECT_EQ(Drawn(printer_), (Texts{"Closed Proof - p", "To show that", "...", "#2."}));
}

TEST_F(PrintJobTest, SelectionPrintsKeyStepsAndElidesAfterGaps) {
  auto proof = MakeProof(6, {0, 2, 4});
  PrintProof(printer_, progress_, *proof, "p.eq", PrintOptions(TPrintOptions::Range::kSelection));
  // Steps 2 and 4 each follow a step left out, so both comments become dots. Step 0 is printed too
  // but shows no text.
  EXPECT_EQ(Drawn(printer_), (Texts{"Closed Proof - p", "To show that", "...", "#2.", "...", "#4."}));
  EXPECT_EQ(progress_.statuses, (Texts{"Printing...", "Printing...", "Equation 0 of 5...", "Equation 2 of 5...",
                                       "Equation 4 of 5...", "Finishing..."}));
  // Printing a selection must leave the proof's own step numbers as they were.
  for (std::int32_t i = 0; i < 5; ++i) EXPECT_EQ(proof->Step(i)->number, i);
}

TEST(PrintJob, TheSelectionIsOfferedWhenAnyStepIsAKeyStep) {
  // The edge cases are no key step at all, only the first step, and only the last of the four.
  const std::pair<std::vector<std::int32_t>, bool> cases[] = {
      {{}, false}, {{0}, true}, {{3}, true}, {{1, 2}, true}};
  for (const auto& [keys, any] : cases) EXPECT_EQ(AnyKeyStep(*MakeProof(4, keys)), any) << keys.size();
}

TEST_F(PrintJobTest, CollatedCopiesRepeatTheDocumentWithCopyStatuses) {
  auto proof = MakeProof(2);
  PrintProof(printer_, progress_, *proof, "p.eq", PrintOptions(TPrintOptions::Range::kAll, 2, true));
  EXPECT_EQ(Drawn(printer_), (Texts{"Closed Proof - p", "To show that", "rule 1", "#1.", "Closed Proof - p",
                                    "To show that", "rule 1", "#1."}));
  EXPECT_EQ(progress_.statuses, (Texts{"Printing...", "Copy 0...", "Equation 0 of 2...", "Equation 1 of 2...",
                                       "Finishing copy 0...", "Copy 1...", "Equation 0 of 2...", "Equation 1 of 2...",
                                       "Finishing..."}));
  // Positions run on through the copies while equation numbers restart: copy 0 ends at 2, copy 1
  // goes from 2 to 4, and the range is 2 copies of 2 steps.
  EXPECT_EQ(progress_.positions, (std::vector<std::int32_t>{0, 0, 0, 1, 2, 2, 2, 3, 4}));
  EXPECT_EQ(progress_.range, 4);
}

TEST_F(PrintJobTest, UncollatedCopiesPrintEveryPageInARow) {
  auto proof = MakeProof(2);
  PrintProof(printer_, progress_, *proof, "p.eq", PrintOptions(TPrintOptions::Range::kAll, 3, false));
  const Texts page = {"Closed Proof - p", "To show that", "rule 1", "#1."};
  Texts expected = page;
  for (int copy = 1; copy < 3; ++copy) {
    expected.push_back("|");
    expected.insert(expected.end(), page.begin(), page.end());
  }
  EXPECT_EQ(Drawn(printer_), expected);
  EXPECT_EQ(progress_.statuses.front(), "Printing...");
  // Uncollated copies repeat finished pages, so the range counts the 2 steps once and not 6 times.
  EXPECT_EQ(progress_.range, 2);
}

TEST_F(PrintJobTest, CancelStopsAtTheNextItemAndAbortsTheDocument) {
  auto proof = MakeProof(5);
  progress_.cancelAfter = 4;  // Printing..., Printing..., Equation 0, Equation 1: cancelled
  EXPECT_EQ(PrintProof(printer_, progress_, *proof, "p.eq", PrintOptions(TPrintOptions::Range::kAll)),
            TPrintResult::kCancelled);
  EXPECT_EQ(progress_.statuses, (Texts{"Printing...", "Printing...", "Equation 0 of 5...", "Equation 1 of 5...",
                                       "Cancelling..."}));
  // Cancelling moves the position to the full range of 5. The document ends with "abort" instead
  // of "end", and no text has reached the canvas although two equations were announced.
  EXPECT_EQ(progress_.positions.back(), 5);
  EXPECT_EQ(printer_.events, (Texts{"begin Vantik - p", "abort"}));
  EXPECT_TRUE(Drawn(printer_).empty());
}

TEST_F(PrintJobTest, APrinterThatCannotStartPrintsNothing) {
  auto proof = MakeProof(2);
  printer_.canBegin = false;
  EXPECT_EQ(PrintProof(printer_, progress_, *proof, "p.eq", PrintOptions(TPrintOptions::Range::kAll)),
            TPrintResult::kNotStarted);
  EXPECT_TRUE(Drawn(printer_).empty());
}

std::vector<TCollectionEntry> Collection(std::vector<std::pair<std::string, std::int32_t>> listed) {
  std::vector<TCollectionEntry> entries;
  // A negative step count gives an entry without a proof, which the tests list under the path "-"
  // as a page break.
  for (auto& [path, steps] : listed) entries.push_back({path, steps < 0 ? nullptr : MakeProof(steps), {}});
  return entries;
}

TEST_F(PrintJobTest, CollectionNumbersEquationsAcrossProofsAndBreaksStartNewPages) {
  auto entries = Collection({{"/a/one.eq", 2}, {"-", -1}, {"/b/two.eq", 3}});
  PrintCollection(printer_, progress_, entries, PrintOptions(TPrintOptions::Range::kAll));
  EXPECT_EQ(printer_.events.front(), "begin List of proofs");
  // Printed step numbers start again in each proof, while the statuses count 0 to 4 across both.
  // The break adds nothing to the total of 2 + 3.
  EXPECT_EQ(Drawn(printer_), (Texts{"Closed Proof - one", "To show that", "rule 1", "#1.", "|", "Closed Proof - two",
                                    "To show that", "rule 1", "#1.", "rule 2", "#2."}));
  EXPECT_EQ(progress_.statuses,
            (Texts{"Printing...", "Printing...", "Equation 0 of 5...", "Equation 1 of 5...", "Equation 2 of 5...",
                   "Equation 3 of 5...", "Equation 4 of 5...", "Finishing..."}));
  EXPECT_EQ(progress_.range, 5);
}

TEST_F(PrintJobTest, CollectionStartingWithABreakStartsWithAnEmptyPage) {
  auto entries = Collection({{"-", -1}, {"one.eq", 1}});
  PrintCollection(printer_, progress_, entries, PrintOptions(TPrintOptions::Range::kAll));
  EXPECT_EQ(Drawn(printer_), (Texts{"|", "Closed Proof - one"}));
}

TEST_F(PrintJobTest, CollatedCollectionCopiesNumberFromZeroAgain) {
  auto entries = Collection({{"one.eq", 2}});
  PrintCollection(printer_, progress_, entries, PrintOptions(TPrintOptions::Range::kAll, 2, true));
  EXPECT_EQ(progress_.statuses, (Texts{"Printing...", "Copy 0...", "Equation 0 of 2...", "Equation 1 of 2...",
                                       "Finishing copy 0...", "Copy 1...", "Equation 0 of 2...", "Equation 1 of 2...",
                                       "Finishing..."}));
  EXPECT_EQ(progress_.positions, (std::vector<std::int32_t>{0, 0, 0, 1, 2, 2, 2, 3, 4}));
}

TEST_F(PrintJobTest, CollectionSelectionPrintsKeyStepsOfEachProof) {
  auto entries = Collection({{"one.eq", 3}, {"two.eq", 2}});
  entries[0].proof->Step(2)->key = true;
  PrintCollection(printer_, progress_, entries, PrintOptions(TPrintOptions::Range::kSelection));
  // Proof two has no key step: only its heading.
  EXPECT_EQ(Drawn(printer_), (Texts{"Closed Proof - one", "To show that", "...", "#2.", "Closed Proof - two",
                                    "To show that"}));
}

TEST_F(PrintJobTest, UnreadableCollectionFilePrintsItsTitle) {
  auto entries = ReadCollection({"/no/such/file.eq"});
  ASSERT_EQ(entries.size(), 1u);
  // The entry must hold a proof with no steps rather than none, since an entry without a proof is
  // a page break and would print no title.
  ASSERT_TRUE(entries[0].proof);
  EXPECT_EQ(entries[0].proof->StepCount(), 0);
  PrintCollection(printer_, progress_, entries, PrintOptions(TPrintOptions::Range::kAll));
  EXPECT_EQ(Drawn(printer_), (Texts{"Closed Proof - file"}));
}

}  // namespace

namespace {

// "<.>" undone by "line." to "-.-", then A1 to "-": every rule step follows.
const char kHoldingProof[] =
    "3\n1,(0,1),0,2,0\n\n<.>\n0,(0,1),1,2,49\nline.  <.> = -.-\n-.-\n"
    "1,(0,1),-1,2,5\nA1.  col.id.col = col.col\n-\n";

std::unique_ptr<TProof> ReadProof(const std::string& text) {
  auto proof = std::make_unique<TProof>();
  TLoadReport report;
  // EXPECT is used because ASSERT cannot return from a function with a result; after a failed load
  // the proof is still returned.
  EXPECT_TRUE(ReadProofFileText(*proof, text, report));
  return proof;
}

// The red shapes drawn, each with the comment drawn last before it.
std::vector<std::string> CrossesAfter(const TRecordingTarget& target) {
  constexpr TColor kRed{200, 30, 30};
  std::vector<std::string> marked;
  for (const auto& polygon : target.canvas.polygons) {
    if (!(polygon.brush == kRed)) continue;
    std::string comment;
    std::int32_t right = 0, top = 0;
    // The loop does not stop at the first match, so it ends with the last recorded boxed text that
    // starts no lower than the shape. This compares heights only, so the target must hold a single
    // document on one page.
    for (const auto& text : target.canvas.texts)
      if (text.kind == "boxed" && text.y <= polygon.points[0].y) {
        comment = text.text;
        // The recording canvas makes a character as wide as the point size: 25 characters at 7
        // points end 175 pixels right of the text's start.
        right = text.x + static_cast<std::int32_t>(text.text.size()) * text.size;
        top = text.y;
      }
    for (const TPoint& p : polygon.points) {
      EXPECT_GT(p.x, right) << "beside the comment, not over it";
      EXPECT_GE(p.y, top);
      EXPECT_LT(p.y, top + 2 * 7) << "on the comment's line";
    }
    marked.push_back(comment);
  }
  return marked;
}

TEST_F(PrintJobTest, AFailingStepHasACrossBesideItsCommentAndOnlyIt) {
  std::string wrong = kHoldingProof;
  // The last "\n-\n" is the term of the final step. Replacing it with "-.-" repeats the term
  // before it, so the A1 step no longer gives what it claims.
  wrong.replace(wrong.rfind("\n-\n"), 3, "\n-.-\n");
  auto holds = ReadProof(kHoldingProof), fails = ReadProof(wrong);
  ASSERT_FALSE(CheckProof(*fails).Holds());

  PrintProof(printer_, progress_, *holds, "p.eq", PrintOptions(TPrintOptions::Range::kAll));
  EXPECT_EQ(CrossesAfter(printer_), std::vector<std::string>{});

  // Each document gets a target of its own, because texts left from an earlier one would confuse
  // the matching by height.
  TRecordingTarget single{2000, 100000};
  PrintProof(single, progress_, *fails, "p.eq", PrintOptions(TPrintOptions::Range::kAll));
  const std::string a1 = "A1.  col.id.col = col.col";
  EXPECT_EQ(CrossesAfter(single), (std::vector<std::string>{a1, a1}));  // its two strokes

  TRecordingTarget collection{2000, 100000};
  std::vector<TCollectionEntry> entries;
  // Both proofs contain a step with the A1 comment, so two strokes rather than four show that the
  // holding proof stays unmarked in a collection as well.
  entries.push_back({"holds.eq", ReadProof(kHoldingProof), {}});
  entries.push_back({"fails.eq", ReadProof(wrong), {}});
  PrintCollection(collection, progress_, entries, PrintOptions(TPrintOptions::Range::kAll));
  EXPECT_EQ(CrossesAfter(collection), (std::vector<std::string>{a1, a1}));
}

}  // namespace
