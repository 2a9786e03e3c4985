// The editor's document without a window: its commands, what they leave,
// and what the observer hears of them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "tests/as_nobody.h"
#include "tests/data/marks_ready.h"
#include "model/model_events.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "session/proof_session.h"
#include "tests/temp_folder.h"
#include "rules/rule_numbers.h"

namespace {

constexpr TRuleNumber kColIdCol = 3;  // "A1.  col = id.col"
// The edges of "-.-" run from 0 to 2, so edges 0 to 1 take in its first column and edges 0 to 2,
// as in kBothColumns, take in both. The last two numbers are the cells, here the single cell 0.
constexpr TRegion kFirstWire{0, 1, 0, 1};
constexpr TRegion kBothColumns{0, 2, 0, 1};

// The file text of a proof over "-.-", a step for each region stored: step
// 0 made by no rule, then steps made by hand, each with its number as the
// comment.
std::string ProofText(const std::vector<TRegion>& regions) {
  // The first line holds the number of steps, and each step adds three lines: the header, the
  // comment and the term. For kFirstWire, step 1 reads "1,(0,1),0,1," and the by-hand rule's
  // number, then "step 1", then "-.-". The term is the same in each step, so steps differ in their
  // comment, their region and the rule of step 0.
  std::string text = std::to_string(regions.size()) + "\r\n";
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const TRegion& r = regions[i];
    // The header puts the cells before the edges, the reverse of the order PrintTo shows. The test
    // that cuts a file after step 2 searches for a header's start as "1,(0,1)", so a change of
    // this layout must be followed there.
    text += "1,(" + std::to_string(r.firstCell) + "," + std::to_string(r.endCell) + ")," +
            std::to_string(r.anchorEdge) + "," + std::to_string(r.farEdge) + "," +
            std::to_string(i == 0 ? 0 : kManualRule) + "\r\nstep " + std::to_string(i) + "\r\n-.-\r\n";
  }
  return text;
}

// n steps, each with the same region.
std::string ProofText(int n, const TRegion& region = kFirstWire) {
  return ProofText(std::vector<TRegion>(static_cast<std::size_t>(n), region));
}

// What a step is, as far as what is derived from it goes.
struct TStepState {
  std::string term;
  TRuleNumber rule;
  std::string comment;
  TRegion region;
  // The comparison takes in the region too. Tests that expect a region to differ therefore compare
  // field by field, or overwrite that region first, as the test of undoing a deletion does.
  bool operator==(const TStepState&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages in place of a
// dump of bytes. The cast makes the rule print as a number even where its type is the size of a
// character.
void PrintTo(const TStepState& state, std::ostream* out) {
  *out << state.term << " (rule " << int(state.rule) << ", \"" << state.comment << "\", region "
       << state.region.anchorEdge << "," << state.region.farEdge << "," << state.region.firstCell << ","
       << state.region.endCell << ")";
}

// The values are copied out of the proof, so a list taken before a command still shows the old
// steps after it and can be compared with a list taken later.
std::vector<TStepState> StatesOf(const TProof& proof) {
  std::vector<TStepState> states;
  for (std::int32_t i = 0; i < proof.StepCount(); ++i) {
    const TStep& step = *proof.Step(i);
    states.push_back({step.grid->ToText(), step.rule, step.comment, step.region});
  }
  return states;
}

std::vector<std::string> TermsOf(const TProof& proof) {
  std::vector<std::string> terms;
  for (const TStepState& state : StatesOf(proof)) terms.push_back(state.term);
  return terms;
}

// Every call, with the session as the observer found it.
class TRecorder : public TProofSessionObserver {
 public:
  // The session is held by reference and read back during the calls, so it must outlive the
  // recorder.
  explicit TRecorder(const TProofSession& session) : session_(session) {}
  void StepsChanged(std::int32_t first) override {
    heard.push_back("steps " + std::to_string(first));
    stepCounts.push_back(session_.Proof().StepCount());
  }
  // The checks run inside the call: by the time the observer is told, the session must already
  // show the new step, and AtLastStep must agree with the step count. A test that moves between
  // steps thus checks this without asking for it.
  void CurrentStepChanged(std::int32_t index) override {
    heard.push_back("shown " + std::to_string(index));
    EXPECT_EQ(index, session_.CurrentIndex());
    EXPECT_EQ(session_.AtLastStep(), index == session_.Proof().StepCount() - 1);
  }
  // The flag must already have its new value when this is called; an observer that asks the
  // session gets the same answer as the argument.
  void ModifiedChanged(bool modified) override {
    heard.push_back(modified ? "modified" : "saved");
    EXPECT_EQ(modified, session_.Modified());
  }
  // The first changed step of each StepsChanged.
  std::vector<std::int32_t> FirstChanged() const {
    // Entries of other kinds are passed over. From "steps 3" the text after its first six
    // characters, "3", is read as the number.
    std::vector<std::int32_t> firsts;
    for (const std::string& entry : heard)
      if (entry.rfind("steps ", 0) == 0) firsts.push_back(std::stoi(entry.substr(6)));
    return firsts;
  }

  // The calls in the order they came, as "steps n", "shown n", "modified" or "saved". Tests
  // compare the whole list, so they pin the order of the calls and also that no further call was
  // made.
  std::vector<std::string> heard;
  std::vector<std::int32_t> stepCounts;

 private:
  const TProofSession& session_;
};

// Gives each test a fresh folder, session and recorder. The helpers that select, apply and build
// use ASSERT, which on failure leaves the helper but not the test that called it, so the first
// failure reported is the one to read.
class ProofSession : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the recorder gets a session that exists
  // already. The session learns of the recorder in the body, once both are there.
  ProofSession() : folder_("proof-session"), recorder_(session_) { session_.SetObserver(&recorder_); }

  // Selects the region on the shown step, as a drag would.
  void Select(const TRegion& region) {
    // The session takes the points of a drag and not a region, so the region is turned into points
    // first. The last check makes sure they trace back to the same region; otherwise a test could
    // go on with a selection it did not ask for.
    TSelectionPoints points;
    ASSERT_TRUE(session_.CurrentStep()->grid->PointsFromRegion(region, points.anchor, points.vertical,
                                                                 points.horizontal));
    ASSERT_TRUE(session_.SetSelection(points, true));
    ASSERT_EQ(session_.CurrentRegion(), region);
  }
  void Apply(TRuleNumber rule, const TRegion& region) {
    // A rule works on the current selection and leaves a selection of its own behind, so the
    // region is chosen again before each rule.
    Select(region);
    ASSERT_TRUE(session_.ApplyRule(rule));
  }
  // "-.-", then A1 twice, then a step by hand retyped as "<.>".
  void BuildFourSteps() {
    // New drops whatever proof was there, which lets a loop call this once per case. A1 puts a
    // column before the first one each time, so two columns become three and then four. The step
    // by hand and its retyping make one step together, which is why there are four steps and not
    // five.
    session_.New("-.-");
    Apply(kColIdCol, kFirstWire);
    Apply(kColIdCol, kFirstWire);
    ASSERT_TRUE(session_.ApplyRule(kManualRule));
    ASSERT_TRUE(session_.EditTerm("<.>", "typed"));
    ASSERT_EQ(TermsOf(session_.Proof()), (std::vector<std::string>{"-.-", "-.-.-", "-.-.-.-", "<.>"}));
  }
  std::string Load(const std::string& name, const std::string& bytes) {
    const std::string path = folder_.Write(name, bytes);
    // EXPECT is used because this helper returns a value, and ASSERT works only in functions that
    // return nothing. A name used before is written over, so loops can load "p.eq" again and
    // again.
    const TSessionLoad load = session_.Load(path);
    EXPECT_EQ(load.outcome, TSessionLoad::Outcome::kWhole) << name;
    return path;
  }
  void Forget() {
    // Called just before the command under test, so that what is heard afterwards comes from that
    // command and not from the setting up.
    recorder_.heard.clear();
    recorder_.stepCounts.clear();
  }

  // The order of these three matters: the recorder keeps a reference to the session and must come
  // after it.
  TTempFolder folder_;
  TProofSession session_;
  TRecorder recorder_;
};

TEST_F(ProofSession, NewShowsItsOneStepUnnamedAndUnchanged) {
  session_.New("<-.-[t].>-");
  ASSERT_EQ(session_.Proof().StepCount(), 1);
  EXPECT_EQ(session_.Proof().Step(0)->grid->ToText(), "<-.-[t].>-");
  EXPECT_EQ(session_.CurrentIndex(), 0);
  EXPECT_TRUE(session_.AtLastStep());
  EXPECT_EQ(session_.FileName(), "");
  EXPECT_FALSE(session_.Modified());
  EXPECT_TRUE(session_.SaveNeedsName());
  EXPECT_FALSE(session_.CanUndo());
  EXPECT_EQ(session_.Selection(), nullptr);
  // The modified flag was clear before and stays clear, so no "saved" is heard; the steps are told
  // before the shown step.
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"steps 0", "shown 0"}));
}

TEST_F(ProofSession, ARuleIsAppliedToTheSelectionOfTheLastStepOnly) {
  session_.New("-.-");
  Select(kFirstWire);
  Forget();
  ASSERT_TRUE(session_.ApplyRule(kColIdCol));
  ASSERT_EQ(session_.Proof().StepCount(), 2);
  EXPECT_EQ(session_.Proof().Step(1)->grid->ToText(), "-.-.-");
  // The region is kept on the step the rule was applied to, not on the step it made. Step 0
  // together with its region and the rule of step 1 is what step 1 is derived from.
  EXPECT_EQ(session_.Proof().Step(0)->region, kFirstWire);
  EXPECT_EQ(session_.CurrentIndex(), 1);
  EXPECT_EQ(session_.CurrentRegion(), (TRegion{2, 0, 0, 1})) << "the region the rewrite left is selected";
  ASSERT_NE(session_.Selection(), nullptr);
  ASSERT_NE(session_.UndoTop(), nullptr);
  EXPECT_EQ(session_.UndoTop()->kind, THistoryEntry::Kind::kAppended);
  EXPECT_EQ(session_.UndoTop()->rules, std::vector<TRuleNumber>{kColIdCol});
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"modified", "steps 1", "shown 1"}));

  // Step 0 still has kFirstWire as its region, so the refusal that follows comes from its not
  // being the last step and not from a missing selection.
  ASSERT_TRUE(session_.GoToStep(0));
  Forget();
  EXPECT_FALSE(session_.ApplyRule(kColIdCol));
  EXPECT_EQ(session_.Proof().StepCount(), 2);
  EXPECT_TRUE(recorder_.heard.empty());
}

TEST_F(ProofSession, GoingToAStepShowsItsStoredRegionAndOnlyMovesToStepsThereAre) {
  Load("p.eq", ProofText(3, kBothColumns));
  Forget();
  // Three steps are numbered 0 to 2, so 3 is the first number past the end. A refused move leaves
  // the shown step alone and is not told to the observer, hence the single "shown 1" at the end.
  EXPECT_TRUE(session_.GoToStep(1));
  EXPECT_EQ(session_.CurrentRegion(), kBothColumns);
  EXPECT_FALSE(session_.GoToStep(1)) << "already shown";
  EXPECT_FALSE(session_.GoToStep(3));
  EXPECT_FALSE(session_.GoToStep(-1));
  EXPECT_EQ(session_.CurrentIndex(), 1);
  EXPECT_FALSE(session_.Modified());
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"shown 1"}));
}

TEST_F(ProofSession, AStoredRegionThatDoesNotFitShowsAsNoSelectionQuietly) {
  // The term "-.-" has no edge past 2, so edges 9 and 7 fit nowhere on it.
  const TRegion offTheTerm{9, 7, 0, 1};
  int events = 0;
  // The hook counts what the model reports. The region is first traced directly to prove that it
  // does cause a report; without that, a count of zero after loading would prove nothing.
  const ModelEventHook previous = SetModelEventHook([&](ModelEvent) { ++events; });
  TGrid term;
  term.Parse("-.-");
  term.SelectionOf(offTheTerm);
  ASSERT_GT(events, 0) << "the region no longer makes the model report; pick another";
  events = 0;
  // Loading shows step 0, whose stored region is the one that does not fit. The session has to
  // find that out without the model reporting it.
  Load("p.eq", ProofText(2, offTheTerm));
  // The earlier hook goes back because the lambda refers to the local count, which is gone once
  // the test ends.
  SetModelEventHook(previous);
  EXPECT_EQ(session_.Selection(), nullptr);
  EXPECT_EQ(events, 0);
}

TEST_F(ProofSession, OnlyStepZeroAndStepsByHandFollowedByHandAreTyped) {
  session_.New("-.-");
  Apply(kColIdCol, kFirstWire);
  // 0: start, 1: A1 (last): neither may be typed.
  EXPECT_FALSE(session_.StepIsEditable(0));
  // The last step was made by A1, so its term is not free to be typed. Once a step by hand
  // follows, the same step 1 may be typed, while step 0 stays closed because step 1 derives from
  // it by A1.
  EXPECT_FALSE(session_.StepIsEditable(1));
  ASSERT_TRUE(session_.ApplyRule(kManualRule));
  // 0: start, 1: A1, 2: by hand: step 1 may now be typed, as may 2.
  const bool editable[] = {false, true, true};
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(session_.StepIsEditable(i), editable[i]) << i;

  ASSERT_TRUE(session_.GoToStep(0));
  Forget();
  // A refused edit leaves the term as it was and tells the observer nothing.
  EXPECT_FALSE(session_.EditTerm("<.>", "no"));
  EXPECT_EQ(session_.Proof().Step(0)->grid->ToText(), "-.-");
  EXPECT_TRUE(recorder_.heard.empty());
}

TEST_F(ProofSession, TypingATermRereadsItKeepsTheCommentAndClearsTheSelection) {
  session_.New("-.-");
  ASSERT_TRUE(session_.ApplyRule(kManualRule));
  Select(kFirstWire);
  // The step by hand has set the flag already. Clearing it here makes the "modified" heard below
  // the work of the typing alone.
  session_.SetModified(false);
  Forget();
  ASSERT_TRUE(session_.EditTerm("<-.-[t].>-", "my comment"));
  const TStep& step = *session_.Proof().Step(1);
  EXPECT_EQ(step.grid->ToText(), "<-.-[t].>-");
  EXPECT_EQ(step.comment, "my comment");
  EXPECT_EQ(step.rule, kManualRule);
  EXPECT_EQ(session_.Selection(), nullptr);
  // An anchor edge of -1 stands for "no region". The old region was chosen on the old term and is
  // not carried over to the new one.
  EXPECT_EQ(step.region.anchorEdge, -1);
  EXPECT_TRUE(session_.Modified());
  // No "shown" is heard, since the same step stays on view with a new term.
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"modified", "steps 1"}));
}

TEST_F(ProofSession, UndoAndRedoTakeBackAndPutBackRuleStepsStepsByHandAndTheirTyping) {
  BuildFourSteps();
  const std::vector<TStepState> built = StatesOf(session_.Proof());
  ASSERT_TRUE(session_.GoToStep(1)) << "undo shows the last step, whichever is shown";
  // From four steps the undos leave 3, 2 and 1, each time showing the last one left: 2, 1 and 0.
  // Three undos are enough although the typing was a command of its own, because it goes away with
  // the step it was typed into.
  for (int k = 3; k >= 1; --k) {
    ASSERT_TRUE(session_.Undo().done);
    ASSERT_EQ(session_.Proof().StepCount(), k);
    EXPECT_EQ(session_.CurrentIndex(), k - 1);
  }
  EXPECT_FALSE(session_.CanUndo());
  EXPECT_FALSE(session_.Undo().done) << "step 0 stays";
  EXPECT_EQ(session_.CurrentRegion(), kFirstWire) << "the region the undone rule was applied to";
  ASSERT_NE(session_.RedoTop(), nullptr);
  // The undone commands come back in reverse order, so after the last undo the first A1 is the
  // next to be redone.
  EXPECT_EQ(RedoName(*session_.RedoTop()), RuleName(kColIdCol));

  for (int k = 2; k <= 4; ++k) {
    ASSERT_TRUE(session_.Redo().done);
    ASSERT_EQ(session_.Proof().StepCount(), k);
  }
  EXPECT_FALSE(session_.CanRedo());
  const std::vector<TStepState> redone = StatesOf(session_.Proof());
  ASSERT_EQ(redone.size(), built.size());
  // The steps are compared field by field because regions are checked just for steps 0 and 1, the
  // two that A1 was applied to. The typed term "<.>" and its comment have to return with the step
  // by hand.
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_EQ(redone[i].term, built[i].term) << i;
    EXPECT_EQ(redone[i].rule, built[i].rule) << i;
    EXPECT_EQ(redone[i].comment, built[i].comment) << i;
  }
  EXPECT_EQ(redone[0].region, built[0].region);
  EXPECT_EQ(redone[1].region, built[1].region);
}

TEST_F(ProofSession, ARuleAppliedAfterAnUndoKeepsTheRedoWhichFollowsTheNewStep) {
  session_.New("-.-");
  Apply(kColIdCol, kFirstWire);
  // The undone A1 waits in the redo list while a step by hand takes its place as step 1. Redo then
  // does not put A1 back at its old number but adds it after the new last step: step 1 holds
  // "-.-", and step 2 becomes "-.-.-".
  ASSERT_TRUE(session_.Undo().done);
  ASSERT_TRUE(session_.ApplyRule(kManualRule));
  ASSERT_TRUE(session_.CanRedo());
  ASSERT_TRUE(session_.Redo().done);
  ASSERT_EQ(session_.Proof().StepCount(), 3);
  EXPECT_EQ(session_.Proof().Step(1)->rule, kManualRule);
  EXPECT_EQ(session_.Proof().Step(2)->rule, kColIdCol);
  EXPECT_EQ(session_.Proof().Step(2)->grid->ToText(), "-.-.-");
}

TEST_F(ProofSession, DeleteRemovesFromTheShownStepAndOneUndoPutsThemBackWithTheirRegions) {
  std::vector<TRegion> regions;
  // Regions alternate between neighbouring steps, so one that came back on the wrong step would
  // show up in the comparison.
  for (int i = 0; i < 5; ++i) regions.push_back(i % 2 == 0 ? kBothColumns : TRegion{2, 0, 0, 1});
  Load("p.eq", ProofText(regions));
  const std::vector<TStepState> loaded = StatesOf(session_.Proof());
  ASSERT_TRUE(session_.GoToStep(2));
  EXPECT_EQ(session_.FirstStepToDelete(), 2);
  Forget();
  // Deleting from step 2 of five takes away steps 2, 3 and 4, leaves two steps and shows step 1.
  // The history holds this as one entry with a count of 3.
  const TStepEdit deleted = session_.DeleteFrom(2);
  EXPECT_TRUE(deleted.done);
  EXPECT_EQ(deleted.deletedFrom, 2);
  ASSERT_EQ(session_.Proof().StepCount(), 2);
  EXPECT_EQ(session_.CurrentIndex(), 1);
  EXPECT_EQ(session_.UndoTop()->kind, THistoryEntry::Kind::kDeleted);
  EXPECT_EQ(session_.UndoTop()->count, 3);
  // Here "modified" comes last, whereas applying a rule tells it first. An observer should not
  // count on one order for all commands.
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"steps 2", "shown 1", "modified"}));

  ASSERT_TRUE(session_.Undo().done);
  // Each step before a restored one gets its region back; the last has none.
  std::vector<TStepState> restored = StatesOf(session_.Proof());
  ASSERT_EQ(restored.size(), loaded.size());
  // A region comes back together with the step that follows it, and nothing follows the last step,
  // so that one has none. It is filled in from the loaded state so that the remaining steps can be
  // compared whole.
  EXPECT_EQ(restored.back().region.anchorEdge, -1);
  restored.back().region = loaded.back().region;
  EXPECT_EQ(restored, loaded);
  EXPECT_EQ(session_.CurrentIndex(), 4);

  // Redo deletes the same steps again and makes a new undo entry of them, so undo and redo can go
  // on alternating.
  const TStepEdit redone = session_.Redo();
  EXPECT_EQ(redone.deletedFrom, 2);
  EXPECT_EQ(session_.Proof().StepCount(), 2);
  EXPECT_EQ(session_.UndoTop()->kind, THistoryEntry::Kind::kDeleted) << "the deletion is recorded afresh";
  EXPECT_EQ(session_.UndoTop()->count, 3);
  EXPECT_FALSE(session_.CanRedo());
}

TEST_F(ProofSession, DeleteFromStepZeroKeepsItAndAOneStepProofHasNothingToDelete) {
  Load("p.eq", ProofText(3));
  // Loading shows step 0, which must stay, so deletion starts at step 1 instead. With a single
  // step left there is nothing to delete, and the answer is -1.
  EXPECT_EQ(session_.FirstStepToDelete(), 1);
  EXPECT_EQ(session_.DeleteFrom(session_.FirstStepToDelete()).deletedFrom, 1);
  EXPECT_EQ(session_.Proof().StepCount(), 1);
  EXPECT_EQ(session_.FirstStepToDelete(), -1);
  Forget();
  EXPECT_FALSE(session_.DeleteFrom(0).done);
  EXPECT_EQ(session_.Proof().StepCount(), 1);
  EXPECT_TRUE(recorder_.heard.empty());
}

TEST_F(ProofSession, AFoundChainIsTakenBackAndPutBackWhole) {
  session_.New("-.-");
  Forget();
  session_.AppendChain({{kColIdCol, kFirstWire}, {kColIdCol, kFirstWire}});
  EXPECT_EQ(TermsOf(session_.Proof()), (std::vector<std::string>{"-.-", "-.-.-", "-.-.-.-"}));
  EXPECT_EQ(session_.CurrentIndex(), 2);
  // Two steps were added, yet the observer hears of one change starting at step 1 and one move to
  // step 2, not of each step in turn. The history treats them alike: a single undo goes from three
  // steps back to one.
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"modified", "steps 1", "shown 2"}));
  ASSERT_TRUE(session_.Undo().done);
  EXPECT_EQ(session_.Proof().StepCount(), 1);
  ASSERT_TRUE(session_.Redo().done);
  EXPECT_EQ(TermsOf(session_.Proof()), (std::vector<std::string>{"-.-", "-.-.-", "-.-.-.-"}));
  EXPECT_FALSE(session_.CanRedo());
}

// Each command, told from a proof of four steps with step 2 shown, and the
// first step it changes.
TEST_F(ProofSession, EachChangeTellsItsFirstChangedStepAndLeavesTheStepsBeforeIt) {
  struct Case {
    const char* what;
    std::function<void(TProofSession&)> command;
    std::int32_t first;
  };
  // The four steps are numbered 0 to 3, so an added step is number 4, and the step by hand that
  // undo removes is number 3. Commands that work on the last step go to step 3 first, because each
  // case starts with step 2 shown.
  const Case cases[] = {
      {"apply a rule", [](TProofSession& s) { s.GoToStep(3); s.ApplyRule(kManualRule); }, 4},
      {"type the last step", [](TProofSession& s) { s.GoToStep(3); s.EditTerm("-", "x"); }, 3},
      {"delete from step 2", [](TProofSession& s) { s.DeleteFrom(2); }, 2},
      {"undo the step by hand", [](TProofSession& s) { s.Undo(); }, 3},
      {"undo and redo", [](TProofSession& s) { s.Undo(); s.Redo(); }, 3},
      {"undo a deletion", [](TProofSession& s) { s.DeleteFrom(1); s.Undo(); }, 1},
      {"a found chain", [](TProofSession& s) { s.GoToStep(3); s.AppendChain({{kColIdCol, kFirstWire}}); }, 4},
      {"another region before a step by hand", [](TProofSession& s) {
         // Step 2 keeps its term and gets another region. What changes is step 3, which was made
         // from that region, so the first changed step is 3 and not 2.
         s.GoToStep(2);
         TSelectionPoints points;
         s.CurrentStep()->grid->PointsFromRegion(kBothColumns, points.anchor, points.vertical, points.horizontal);
         s.SetSelection(points, true);
       }, 3},
      {"new", [](TProofSession& s) { s.New("-"); }, 0},
      {"close", [](TProofSession& s) { s.Close(); }, 0},
  };
  for (const Case& c : cases) {
    BuildFourSteps();
    ASSERT_TRUE(session_.GoToStep(2));
    const std::vector<TStepState> before = StatesOf(session_.Proof());
    Forget();
    c.command(session_);
    const std::vector<std::int32_t> firsts = recorder_.FirstChanged();
    ASSERT_FALSE(firsts.empty()) << c.what;
    // A command may tell of several changes, such as an undo followed by a redo, and the lowest
    // number among them is what bounds the untouched steps.
    const std::int32_t first = *std::min_element(firsts.begin(), firsts.end());
    EXPECT_EQ(first, c.first) << c.what;
    const std::vector<TStepState> after = StatesOf(session_.Proof());
    for (std::int32_t i = 0; i < first; ++i) {
      const auto at = static_cast<std::size_t>(i);
      ASSERT_LT(at, after.size()) << c.what;
      EXPECT_EQ(after[at].term, before[at].term) << c.what << ", step " << i;
      EXPECT_EQ(after[at].rule, before[at].rule) << c.what << ", step " << i;
      // The region of the step just before the first changed one is left out, because it belongs
      // to how the changed step is made. With a first changed step of 3, terms are compared for
      // steps 0, 1 and 2 but regions for 0 and 1 alone.
      if (i + 1 < first) {
        EXPECT_EQ(after[at].region, before[at].region) << c.what << ", step " << i;
      }
    }
  }
}

TEST_F(ProofSession, ChoosingARegionOnTheLastStepChangesNoStepToCheck) {
  session_.New("-.-");
  Forget();
  // No step is derived from the last one yet, so its selection may change freely. It becomes part
  // of the proof when a rule is applied and the region is stored.
  Select(kFirstWire);
  Select(kBothColumns);
  EXPECT_TRUE(recorder_.FirstChanged().empty());
  EXPECT_FALSE(session_.Modified()) << "the last step's selection is not a change to save";

  ASSERT_TRUE(session_.ApplyRule(kManualRule));
  ASSERT_TRUE(session_.GoToStep(0));
  // Applying the step by hand has stored the last selection, kBothColumns, on step 0. From here
  // on, choosing a region on step 0 bears on step 1.
  ASSERT_EQ(session_.CurrentRegion(), kBothColumns);
  session_.SetModified(false);
  Forget();
  // Choosing the same region again leaves step 1 as it is, so no step is told as changed, but the
  // flag is still set. A different region also tells of step 1.
  Select(kBothColumns);
  EXPECT_TRUE(recorder_.FirstChanged().empty()) << "the same region again";
  EXPECT_TRUE(session_.Modified());
  Select(kFirstWire);
  EXPECT_EQ(recorder_.FirstChanged(), (std::vector<std::int32_t>{1}));
}

TEST_F(ProofSession, WhatMarksTheProofModifiedAndWhatDoesNot) {
  struct Case {
    const char* what;
    std::function<void(TProofSession&)> command;
    bool modified;
  };
  // Cases that need another command first clear the flag just before the undo or redo, so the
  // result is due to that command. The two cases that clear a selection differ in the step shown:
  // step 1 has a step after it and step 2 does not.
  const Case cases[] = {
      {"apply", [](TProofSession& s) { s.ApplyRule(kManualRule); }, true},
      {"type", [](TProofSession& s) { s.EditTerm("<.>", ""); }, true},
      {"key step", [](TProofSession& s) { s.SetKeyStep(false); }, true},
      {"delete", [](TProofSession& s) { s.DeleteFrom(1); }, true},
      {"undo", [](TProofSession& s) { s.ApplyRule(kManualRule); s.SetModified(false); s.Undo(); }, true},
      {"redo", [](TProofSession& s) { s.ApplyRule(kManualRule); s.Undo(); s.SetModified(false); s.Redo(); }, true},
      {"clear a selection before a step by hand", [](TProofSession& s) { s.GoToStep(1); s.ClearSelection(); }, true},
      {"go to a step", [](TProofSession& s) { s.GoToStep(0); }, false},
      {"clear the last step's selection", [](TProofSession& s) { s.ClearSelection(); }, false},
  };
  for (const Case& c : cases) {
    // Loading afresh gives each case three steps, no history and a clear flag.
    Load("p.eq", ProofText(3));
    ASSERT_TRUE(session_.GoToStep(2));
    ASSERT_FALSE(session_.Modified());
    c.command(session_);
    EXPECT_EQ(session_.Modified(), c.modified) << c.what;
  }
}

TEST_F(ProofSession, SaveAsWritesTheProofAndNamesItAFailedOneChangesNothing) {
  BuildFourSteps();
  const std::string path = folder_.Path("saved.eq");
  Forget();
  EXPECT_TRUE(session_.SaveAs(path).Ok());
  EXPECT_EQ(session_.FileName(), path);
  EXPECT_FALSE(session_.Modified());
  EXPECT_FALSE(session_.SaveNeedsName());
  EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"saved"})) << "saving changes no step";
  EXPECT_EQ(TTempFolder::Read(path), ProofFileText(session_.Proof()));

  ASSERT_TRUE(session_.ApplyRule(kManualRule));
  // The folder in this path does not exist, so the write fails. The session has to keep its
  // earlier name and the flag, and the plain Save further down then still writes to the first
  // path.
  const std::string nowhere = folder_.Path("missing/folder.eq");
  const TWriteResult failed = session_.SaveAs(nowhere);
  EXPECT_FALSE(failed.Ok());
  EXPECT_FALSE(failed.reason.empty());
  EXPECT_EQ(session_.FileName(), path);
  EXPECT_TRUE(session_.Modified());
  EXPECT_FALSE(std::filesystem::exists(nowhere));

  EXPECT_TRUE(session_.Save().Ok());
  EXPECT_FALSE(session_.Modified());
  // A second session reads the file, so the comparison rests on what was written and not on
  // anything the first one remembers. It covers terms, rules, comments and regions.
  TProofSession reread;
  EXPECT_EQ(reread.Load(path).outcome, TSessionLoad::Outcome::kWhole);
  EXPECT_EQ(StatesOf(reread.Proof()), StatesOf(session_.Proof()));
}

TEST_F(ProofSession, AProofWithoutANameIsNotSavedUnderNone) {
  session_.New("-.-");
  ASSERT_TRUE(session_.ApplyRule(kManualRule));
  const TWriteResult refused = session_.Save();
  EXPECT_FALSE(refused.Ok());
  EXPECT_TRUE(session_.Modified());
  // The failed save must not leave a file behind under some made-up name either.
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Folder()));
}

TEST_F(ProofSession, AFileTheUserMayNotWriteOpensButSaveRefusesIt) {
  const std::string bytes = ProofText(2);
  const std::string path = folder_.Write("theirs.eq", bytes);
  // Mode 0644 lets others read the file but not write it, so loading works and saving does not.
  // The test must run as a user who can change over to nobody.
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);  // root's, and so not nobody's to write
  TAsNobody nobody;
  ASSERT_TRUE(nobody.Ok());
  ASSERT_EQ(session_.Load(path).outcome, TSessionLoad::Outcome::kWhole);
  EXPECT_EQ(session_.FileName(), path);
  EXPECT_TRUE(session_.ReadOnly());
  // The session has a file name, but it cannot be written to, so saving needs another one just as
  // for a proof without a name.
  EXPECT_TRUE(session_.SaveNeedsName());
  ASSERT_TRUE(session_.GoToStep(1));
  ASSERT_TRUE(session_.ApplyRule(kManualRule));
  const TWriteResult refused = session_.Save();
  EXPECT_FALSE(refused.Ok());
  EXPECT_TRUE(session_.Modified());
  // The refused save must leave the bytes on disk as they were, with no partial write.
  EXPECT_EQ(TTempFolder::Read(path), bytes);
}

TEST_F(ProofSession, LoadingReportsHowFarTheFileWasRead) {
  const std::string five = ProofText(5);
  struct Case {
    const char* what;
    std::string bytes;
    TSessionLoad::Outcome outcome;
    std::int32_t steps;
    bool named;
    bool blank;
  };
  // For the cut file, the comment "step 3" is found first and then, searching backwards, the start
  // of that step's header. What remains is steps 0, 1 and 2 under a first line that promises 5. A
  // file read in part gives the session no name, so Save cannot put the shortened proof over it.
  // An empty file counts as whole and gives one blank step.
  const Case cases[] = {
      {"whole", five, TSessionLoad::Outcome::kWhole, 5, true, false},
      {"empty", "", TSessionLoad::Outcome::kWhole, 1, true, true},
      {"cut after step 2", five.substr(0, five.rfind("1,(0,1)", five.find("step 3"))), TSessionLoad::Outcome::kPart, 3,
       false, false},
      {"no step read", "0 is where counting starts\n", TSessionLoad::Outcome::kPart, 1, false, true},
  };
  for (const Case& c : cases) {
    // Each case starts from a changed proof with something to undo, so the clear flag and the
    // empty history checked below are the work of the load.
    session_.New("-");
    ASSERT_TRUE(session_.ApplyRule(kManualRule));
    const std::string path = folder_.Write("p.eq", c.bytes);
    Forget();
    const TSessionLoad load = session_.Load(path);
    EXPECT_EQ(load.outcome, c.outcome) << c.what;
    EXPECT_EQ(load.blank, c.blank) << c.what;
    EXPECT_EQ(session_.Proof().StepCount(), c.steps) << c.what;
    EXPECT_EQ(session_.FileName(), c.named ? path : "") << c.what;
    EXPECT_FALSE(session_.Modified()) << c.what;
    EXPECT_FALSE(session_.CanUndo()) << c.what;
    EXPECT_EQ(session_.CurrentIndex(), 0) << c.what;
    EXPECT_EQ(recorder_.FirstChanged(), (std::vector<std::int32_t>{0})) << c.what;
  }
}

TEST_F(ProofSession, AFileThatCannotBeOpenedLeavesTheDocumentAsItWas) {
  // A folder exists but is not a file to read, which has to be reported as a different problem
  // from a path that is missing.
  std::filesystem::create_directory(folder_.Path("folder.eq"));
  struct Case {
    const char* what;
    std::string path;
    TLoadReport::Problem problem;
  };
  const Case cases[] = {{"missing", folder_.Path("missing.eq"), TLoadReport::Problem::kCannotOpen},
                        {"a folder", folder_.Path("folder.eq"), TLoadReport::Problem::kNotRegularFile}};
  for (const Case& c : cases) {
    const std::string named = Load("named.eq", ProofText(3));
    ASSERT_TRUE(session_.GoToStep(2));
    // This gives the session an unsaved change and an undo entry. A refused load must keep both,
    // along with the four steps and the name, and tell the observer nothing.
    ASSERT_TRUE(session_.ApplyRule(kManualRule));
    Forget();
    const TSessionLoad load = session_.Load(c.path);
    EXPECT_EQ(load.outcome, TSessionLoad::Outcome::kRefused) << c.what;
    EXPECT_EQ(load.report.problem, c.problem) << c.what;
    EXPECT_EQ(session_.Proof().StepCount(), 4) << c.what;
    EXPECT_EQ(session_.FileName(), named) << c.what;
    EXPECT_TRUE(session_.Modified()) << c.what;
    EXPECT_TRUE(session_.CanUndo()) << c.what;
    EXPECT_TRUE(recorder_.heard.empty()) << c.what;
  }
}

TEST_F(ProofSession, CloseLeavesOneEmptyUnnamedStepAndNoHistory) {
  Load("p.eq", ProofText(3));
  ASSERT_TRUE(session_.GoToStep(2));
  ASSERT_TRUE(session_.ApplyRule(kManualRule));
  session_.Close();
  ASSERT_EQ(session_.Proof().StepCount(), 1);
  // The proof keeps one step with no columns and is not left without steps, so there is still a
  // step 0 to show.
  EXPECT_EQ(session_.Proof().Step(0)->grid->ColumnCount(), 0);
  EXPECT_EQ(session_.FileName(), "");
  EXPECT_FALSE(session_.Modified());
  EXPECT_FALSE(session_.CanUndo());
  EXPECT_FALSE(session_.CanRedo());
  EXPECT_EQ(session_.CurrentIndex(), 0);
}

}  // namespace

namespace {
// Marks() gives null unless the session has been asked to keep marks, so KeepStepMarks must come
// first. The marks should also have been taken with TakeAll, or the list may lag behind the last
// command.
std::vector<TStepMark::Kind> MarkKinds(TProofSession& session) {
  std::vector<TStepMark::Kind> kinds;
  for (std::int32_t i = 0; i < session.Marks()->Count(); ++i) kinds.push_back(session.Marks()->Mark(i).kind);
  return kinds;
}
}  // namespace

// The marks the session keeps follow its commands: a rule step re-derives,
// a step typed by hand is taken on trust, and an undone step leaves.
TEST_F(ProofSession, ItsStepMarksFollowItsCommands) {
  using Kind = TStepMark::Kind;
  session_.New("-.-");
  Select(kFirstWire);
  ASSERT_TRUE(session_.ApplyRule(kColIdCol));
  ASSERT_TRUE(session_.ApplyRule(kManualRule));
  // The typed term is the same as the one A1 made. The mark still says the step was made by hand,
  // so it follows from the step's rule and not from its term.
  ASSERT_TRUE(session_.EditTerm("-.-.-", "by hand"));

  TMarksReady ready;
  session_.KeepStepMarks(ready.Call());
  // Marks are taken in after each command before they are read; the same is done again after the
  // undo.
  ASSERT_TRUE(ready.TakeAll(*session_.Marks()));
  EXPECT_EQ(MarkKinds(session_), (std::vector<Kind>{Kind::kStart, Kind::kDerives, Kind::kHandMade}));
  EXPECT_EQ(session_.Marks()->Mark(2).text, "by hand");

  ASSERT_TRUE(session_.Undo().done);
  ASSERT_TRUE(ready.TakeAll(*session_.Marks()));
  EXPECT_EQ(MarkKinds(session_), (std::vector<Kind>{Kind::kStart, Kind::kDerives}));
  session_.DropStepMarks();
  EXPECT_EQ(session_.Marks(), nullptr);
}

namespace {

// Undoing and redoing back to the state last saved or loaded clears the
// modified flag; leaving that state, or a change no undo takes back, sets it.
TEST_F(ProofSession, UndoingBackToTheSavedStateIsUnmodifiedAndRedoingAwayIsModified) {
  struct Case {
    const char* what;
    std::function<void(TProofSession&)> away;   // from the saved state
    std::function<void(TProofSession&)> back;   // to it again
    bool clean;                                 // after `back`
  };
  // The last three cases end modified although their undos and redos all succeed. In the first of
  // them a new step stands where the saved one was: both have the same term and rule, but it is
  // not the saved state. Typing and setting a key step make no undo entry of their own, so undoing
  // the step beside them does not lead back to the saved state.
  const Case cases[] = {
      {"a rule step undone", [](TProofSession& s) { s.ApplyRule(kManualRule); }, [](TProofSession& s) { s.Undo(); },
       true},
      {"a deletion undone", [](TProofSession& s) { s.DeleteFrom(1); }, [](TProofSession& s) { s.Undo(); }, true},
      {"two steps, both undone", [](TProofSession& s) { s.ApplyRule(kManualRule); s.ApplyRule(kManualRule); },
       [](TProofSession& s) { s.Undo(); s.Undo(); }, true},
      {"an undone step redone",
       [](TProofSession& s) { s.ApplyRule(kManualRule); s.Undo(); s.SetModified(false); s.Redo(); },
       [](TProofSession& s) { s.Undo(); }, true},
      {"a redone deletion undone", [](TProofSession& s) { s.DeleteFrom(1); s.Undo(); s.SetModified(false); s.Redo(); },
       [](TProofSession& s) { s.Undo(); }, true},
      {"another step in place of the undone one",
       [](TProofSession& s) { s.ApplyRule(kManualRule); s.SetModified(false); s.Undo(); s.ApplyRule(kManualRule); },
       [](TProofSession& s) { s.Undo(); s.Redo(); }, false},
      {"typing beside the history", [](TProofSession& s) { s.ApplyRule(kManualRule); s.EditTerm("<.>", "typed"); },
       [](TProofSession& s) { s.Undo(); }, false},
      {"a key step beside the history", [](TProofSession& s) { s.SetKeyStep(false); s.ApplyRule(kManualRule); },
       [](TProofSession& s) { s.Undo(); }, false},
  };
  for (const Case& c : cases) {
    Load("p.eq", ProofText(3));
    ASSERT_TRUE(session_.GoToStep(2));
    c.away(session_);
    ASSERT_TRUE(session_.Modified()) << c.what;
    Forget();
    c.back(session_);
    EXPECT_EQ(session_.Modified(), !c.clean) << c.what;
    // The last thing heard must be "saved", which Forget above makes sure comes from the way back.
    // One more redo then leaves the saved state and has to set the flag again.
    if (c.clean) {
      EXPECT_EQ(recorder_.heard.back(), "saved") << c.what;
      session_.Redo();
      EXPECT_TRUE(session_.Modified()) << c.what << ": redone away";
    }
  }
}

// The save is made with two steps. A third step and its undo return to two, which is unmodified; a
// further undo goes to one step, before the save, and is modified; the redo returns to two and
// clears the flag again.
TEST_F(ProofSession, SavingMarksTheStateThatUndoComesBackTo) {
  session_.New("-.-");
  Apply(kColIdCol, kFirstWire);
  ASSERT_TRUE(session_.SaveAs(folder_.Path("saved.eq")).Ok());
  ASSERT_TRUE(session_.ApplyRule(kManualRule));
  ASSERT_TRUE(session_.Undo().done);
  EXPECT_FALSE(session_.Modified());
  ASSERT_TRUE(session_.Undo().done);
  EXPECT_TRUE(session_.Modified()) << "before the save";
  ASSERT_TRUE(session_.Redo().done);
  EXPECT_FALSE(session_.Modified());
}

// Only what the menu offers for the selection is applied; anything else
// changes nothing and tells no one.
TEST_F(ProofSession, ApplyRuleRefusesARuleTheSelectionIsNotOffered) {
  session_.New("-.-");
  struct Case {
    const char* what;
    std::optional<TRegion> selected;
    TRuleNumber rule;
  };
  // The cases share one session, which works because a refused rule leaves the single step, the
  // history and the flag untouched. The last number is one past the last rule the catalogue lists.
  const Case cases[] = {
      {"a rule without a selection", std::nullopt, kColIdCol},
      {"a rule the region does not match", kBothColumns, kCancelCrossPairRule},
      {"the separator", kFirstWire, kSeparatorRule},
      {"no rule", kFirstWire, kNoRule},
      {"a number past the catalogue", kFirstWire, static_cast<TRuleNumber>(CatalogueRules().back() + 1)},
  };
  for (const Case& c : cases) {
    if (c.selected)
      Select(*c.selected);
    else
      session_.ClearSelection();
    // Checks that the rule is indeed not offered, so the refusal below is shown to agree with the
    // list of offered rules.
    ASSERT_FALSE(RuleIsAmong(session_.OfferedRules(), c.rule)) << c.what;
    Forget();
    EXPECT_FALSE(session_.ApplyRule(c.rule)) << c.what;
    EXPECT_EQ(session_.Proof().StepCount(), 1) << c.what;
    EXPECT_FALSE(session_.CanUndo()) << c.what;
    EXPECT_FALSE(session_.Modified()) << c.what;
    EXPECT_TRUE(recorder_.heard.empty()) << c.what;
  }
  // The same session still accepts A1 on the first column, so the refusals came from the cases and
  // not from a session that refuses everything.
  Select(kFirstWire);
  ASSERT_TRUE(RuleIsAmong(session_.OfferedRules(), kColIdCol));
  EXPECT_TRUE(session_.ApplyRule(kColIdCol));
}

// One rule step: the selection is traced once, the region the rule left
// once (to show it selected), and the rule runs once; Show Changes and the
// step marks take what the step knows. A step read from a file is checked
// by running its rule.
TEST_F(ProofSession, ARuleStepTracesEachRegionOnceAndRunsItsRuleOnce) {
  TMarksReady ready;
  session_.New("-.-");
  session_.KeepStepMarks(ready.Call());
  ASSERT_TRUE(ready.TakeAll(*session_.Marks()));
  // The counters keep running, so the test works with differences. This reading is taken after the
  // first marks are in, which leaves their work out.
  const TProofSession::TWork before = session_.Work();
  Select(kFirstWire);
  ASSERT_TRUE(session_.ApplyRule(kColIdCol));
  const std::optional<TSelection> changes = session_.ShownStepChanges();
  ASSERT_TRUE(ready.TakeAll(*session_.Marks()));
  // One trace is for the region selected and one for the region the rule left. The rule itself
  // runs once, in ApplyRule; neither the mark of step 1 nor the shown changes may run it again.
  EXPECT_EQ(session_.Work().regionTraces - before.regionTraces, 2);
  EXPECT_EQ(session_.Work().rulesRun - before.rulesRun, 1);
  EXPECT_EQ(session_.Marks()->Mark(1).kind, TStepMark::Kind::kDerives);
  ASSERT_TRUE(changes.has_value());
  EXPECT_EQ(*changes, *session_.Selection());
  EXPECT_EQ(changes->firstColumn, session_.Selection()->firstColumn);

  const std::string path = folder_.Path("saved.eq");
  ASSERT_TRUE(session_.SaveAs(path).Ok());
  TProofSession reread;
  // Marks are asked for before loading, so the steps read from the file are marked as they come
  // in. This session never applied the rule, so it has to run it to tell whether step 1 derives.
  reread.KeepStepMarks(ready.Call());
  ASSERT_EQ(reread.Load(path).outcome, TSessionLoad::Outcome::kWhole);
  ASSERT_TRUE(ready.TakeAll(*reread.Marks()));
  EXPECT_EQ(reread.Marks()->Mark(1).kind, TStepMark::Kind::kDerives);
  EXPECT_GE(reread.Work().rulesRun, 1) << "a step read from a file is checked";
  ASSERT_TRUE(reread.GoToStep(1));
  // Read again once the marks are in and step 1 is shown, so the single run counted below belongs
  // to ShownStepChanges alone.
  const TProofSession::TWork shown = reread.Work();
  const std::optional<TSelection> found = reread.ShownStepChanges();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, *changes) << "the same cells, found by running the rule";
  EXPECT_EQ(found->firstColumn, changes->firstColumn);
  EXPECT_EQ(reread.Work().rulesRun - shown.rulesRun, 1);
}

}  // namespace
